#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/ContentAnimator.h"
#include "board/ILiveContent.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

class Slot;

// Base of every booster: in-level buttons, pre-level boosters and the extra moves. Whoever wants one
// to run appends an entry made from its template to SessionInfo::mBooster; the booster assistant runs
// a fresh object of that template.
class IBooster : public ILiveContent {
public:
    // Optional extra sound: an effect-and-sound row id written as text.
    std::string boosterSoundName;
    engine::Ref<ContentAnimator> animator;

    // Caches the object's animator.
    void Initialize() override;

    virtual std::vector<std::string> GetSoundNames() { return {}; }
    virtual std::vector<std::string> GetAnimationNames() { return {}; }
    // The booster's run.
    virtual engine::Routine Logic() = 0;
    virtual std::optional<std::string> FirstMessage() = 0;
    virtual std::vector<std::string> RequriedLocalizationKeys() { return {"FirstMessageLocalizedKey"}; }
};

// A booster that acts at once when run; it cannot be cancelled.
class ISingleUseBooster : public IBooster {};

// A booster that waits for the player to pick one of its target cells, then acts; it can be cancelled
// until a cell is picked. Logic runs the pick protocol: the targets light up, the board input goes to
// cell picking, a pick of a target (polled every 0.1 s) or a cancel ends the wait, the input and the
// targets are restored, then BoosterCancle fires, or BoosterLaunch fires and the booster acts.
class IMultipleUseBooster : public IBooster {
public:
    bool canceled = false;

    // Only clears the cancel mark.
    void Initialize() override;
    void Cancel() { canceled = true; }
    bool IsCanceled() const { return canceled; }

    // The board input's pick handler while the booster waits: records the slot.
    virtual void OnClick(Slot* slot);

    engine::Routine Logic() override { return PickAndAct(); }
    std::optional<std::string> FirstMessage() override { return std::nullopt; }

    // The slot picked last (null before a pick and after the run).
    Slot* picked() const { return _picked.Get(); }
    const std::vector<engine::Ref<Slot>>& targets() const { return _targets; }

protected:
    // Whether the booster can act on the cell.
    virtual bool IsTarget(Slot* slot) = 0;
    // A recorded pick that is worth one more 0.1 s wait before the next poll.
    virtual bool WaitsLonger(Slot* /*slot*/) { return false; }
    // Whether accepting a pick fires BoosterLaunch (a booster may fire it in its own pick handler).
    virtual bool LaunchOnAccept() const { return true; }
    // Whether a cancel fires BoosterCancle.
    virtual bool CancelEvent() const { return true; }
    // What the booster does with the accepted target.
    virtual engine::Routine Act(Slot* target) = 0;

    // The protocol every multiple-use booster follows, ending in Act.
    engine::Routine PickAndAct();
    bool IsOneOfTargets(const Slot* slot) const;
    void SetPicked(Slot* slot);

private:
    void Restore();

    engine::Ref<Slot> _picked;
    std::vector<engine::Ref<Slot>> _targets;
};

}  // namespace Vexmor::GameCore
