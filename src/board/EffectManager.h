#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// Board effects loaded from templates. A bare template name (no folder, as the effect table gives
// them) is looked up in kEffectFolder; a path is used as it is.
class EffectManager final {
public:
    // The render layer "FightEffect".
    static constexpr int kFightEffectLayer = 9;
    static inline const std::string kEffectFolder = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/";

    static std::string EffectPath(const std::string& templateName);

    // Loads the effect (pooled when cache), puts it and its children on the layer (-1: "FightEffect"),
    // and when time > 0 removes it after that many seconds if autoRemove, then calls onEnd.
    // Null, with the log "Can't find prafab:" and the path, when the template is missing.
    static engine::Node* ShowFightOnceEffect(const std::string& path, float time, bool autoRemove, int layer,
                                             bool cache, std::function<void()> onEnd = nullptr);
    static engine::Node* GetFightEffect(const std::string& path, bool cache);
};

}  // namespace Vexmor::GameCore
