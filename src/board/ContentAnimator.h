#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// Plays named clips of a content. The clips are data: a name, a clip asset name, a length and
// whether it loops, as parallel lists on the template.
class ContentAnimator final : public engine::Component {
public:
    struct Clip {
        std::string asset;
        float length = 0;
        bool loop = false;
        float time = 0;
        bool playing = false;
    };

    std::vector<std::string> names;
    std::vector<std::string> clips;
    std::vector<float> lengths;
    std::vector<int> loops;
    bool ignoreTimeScale = false;

    std::optional<std::string> current_clip;
    // Name to clip asset, and the clips by their own asset name.
    std::unordered_map<std::string, std::string> _clips;
    std::map<std::string, Clip> anim;

    void Play(const std::string& name);
    // Keeps waiting while that clip plays; ends at once for an unknown name.
    std::shared_ptr<engine::WaitCondition> PlayAndWait(const std::string& name);
    void Stop(const std::string& name);
    // Brings a looping clip to a clean end at its next cycle start.
    void Complete(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;

    Clip* Find(const std::string& name);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine CompleteRoutine(std::string name);

private:
    // False once no clip plays, so idle contents skip the clip walk each frame.
    bool mayPlay_ = true;
};

}  // namespace Vexmor::GameCore
