#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GeneratorGroup;

// Settings of a colour-changing chip, carried by every level parameter.
class DiscolorElementExtension final {
public:
    DiscolorElementExtension();

    bool activeDiscolorRandom = false;
    std::int32_t randomListCount = 0;
    std::vector<std::int32_t> randomList;  // colour values
    std::shared_ptr<GeneratorGroup> discolorElementOfGroup;

    std::shared_ptr<DiscolorElementExtension> DeepCopy() const;
    std::string ToString() const;
};
