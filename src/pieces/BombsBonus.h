#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/CompleteBonus.h"

namespace Vexmor::GameCore {

class IBomb;
class Slot;

// The end-of-level bonus: the moves left fly from the moves counter onto random plain chips as line
// bombs, then every bomb on the board goes off, top row first. A skip ends it at its next check.
class BombsBonus final : public CompleteBonus {
public:
    // Only whether it is empty counts: an empty list switches the bonus off.
    std::vector<std::string> bombTypes;

    engine::Routine Logic() override;
    bool IsComplete() const override;

    engine::Routine CollapseAllPowerups();
    static std::vector<IBomb*> FindPowerups();
    // The top-most, then left-most bomb; null when none.
    static IBomb* FindTopPowerups(const std::vector<IBomb*>& bombs);

    // The targets whose flights have not landed yet.
    const std::vector<engine::Ref<Slot>>& pendingTargets() const { return _targets; }

protected:
    void Reset() override;

private:
    // Flies row 1's effect from the emitter to the target and places the line bomb on arrival.
    void Fly(Slot* target);
    void Land(Slot* target, bool pop);

    std::vector<engine::Ref<Slot>> _targets;
    bool _hasEmitter = false;
    engine::Vec3 _emitterPoint{};
};

// The board component the bonus template marks itself with; it does nothing.
class LevelBonus final : public engine::Component {};

}  // namespace Vexmor::GameCore
