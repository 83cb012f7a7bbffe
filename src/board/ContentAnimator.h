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

    void Play(const std::string& name);
    // Keeps waiting while that clip plays; ends at once for an unknown name.
    std::shared_ptr<engine::WaitCondition> PlayAndWait(const std::string& name);
    void Stop(const std::string& name);
    // Brings a looping clip to a clean end at its next cycle start.
    void Complete(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;

    Clip* Find(const std::string& name);

    // Names to clips, read from the four lists once for each set of lists and shared by every
    // animator made with the same ones (most are copies of a few templates).
    struct Layout;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine CompleteRoutine(std::string name);
    int IndexOf(const std::string& name) const;

private:
    std::shared_ptr<const Layout> layout_;
    std::vector<Clip> state_;  // one per clip asset, in the layout's order
};

}  // namespace Vexmor::GameCore
