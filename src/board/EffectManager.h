#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// Starts and stops the first active particle system on an object or below it.
class ParticleUtil final {
public:
    static void PlayParticle(engine::Node* obj);
    static void StopParticle(engine::Node* obj);
};

// The timer of a shown effect: once its time is over the particles stop, the callback runs and, when
// asked, the object goes back to the resource cache. It dies with the object, so an effect given back
// early is never given back a second time by a stale timer.
class EffectContet final : public engine::Component {
public:
    engine::Ref<engine::Node> go;
    bool isAutoDestroy = false;
    std::function<void(engine::Node*)> fun;

    void ShowEffect(engine::Node* effect, float time, bool autoDestroy,
                    std::function<void(engine::Node*)> onEnd);
    void EffectComplete();

private:
    engine::Routine CompleteAfter(float time);
    engine::RoutineHandle timer_;
};

// Board effects loaded from templates. A bare template name (no folder, as the effect table gives
// them) is looked up in kEffectFolder; a path is used as it is.
class EffectManager final {
public:
    // The render layer "FightEffect".
    static constexpr int kFightEffectLayer = 9;
    // The object layer of the effects that fly over the board (the end-of-level bonus's flights),
    // drawn by the second effect camera.
    static constexpr int kFlightEffectLayer = 17;
    static inline const std::string kEffectFolder = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/";

    static EffectManager& Instance();
    static std::string EffectPath(const std::string& templateName);

    // Loads the effect (pooled when cache), puts it and every object below it on the layer (-1:
    // "FightEffect"). With time > 0 its EffectContet stops it after that many seconds, runs fun and,
    // with isAutoDestroy, gives it back; with time <= 0 the caller owns it. Null, with the error
    // "Can't find prafab:" and the name, when the template is missing. bundleName is not used.
    static engine::Node* ShowFightOnceEffect(const std::string& templateName, float time,
                                             const std::string& bundleName, bool isAutoDestroy,
                                             std::function<void(engine::Node*)> fun, int layer, bool cache);
    // The same with no bundle name and a callback without the object.
    static engine::Node* ShowFightOnceEffect(const std::string& path, float time, bool autoRemove, int layer,
                                             bool cache, std::function<void()> onEnd = nullptr);
    // The object alone: no layer, no timer.
    static engine::Node* GetFightEffect(const std::string& path, bool cache);
    // The object and every object below it, active or not.
    static void SetLayer(engine::Node* obj, int layer);
};

}  // namespace Vexmor::GameCore
