#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace Vexmor::GameCore {

// Named sounds of a content. Entries come from the template as two lists of equal length.
class ContentSound final : public engine::Component {
public:
    std::vector<std::string> names;
    std::vector<std::string> clips;
    std::unordered_map<std::string, std::string> _clips;

    // Plays the effect-and-sound row's sound.
    void Play(int id);
    // Names play nothing.
    void Play(const std::string&) {}

protected:
    void OnCreate() override;
};

}  // namespace Vexmor::GameCore
