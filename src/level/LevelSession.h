#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardSession.h"
#include "engine/Object.h"

class ILevelGoal;
class IReactionProvider;
class LevelRule;

namespace Vexmor::GameCore {
class IBooster;
}

// The running session as the level rule and the level helper see it: the booster queue, the fail
// panel's answer and the state the rule reads. SessionInfo is the session; the rule reaches it through
// this base so that it need not know the class that owns it.
class LevelSession : public Vexmor::GameCore::BoardSession {
public:
    enum class SelectMoveBooster : std::int32_t { Wait = 0, Use = 1, UnUse = 2 };

    SelectMoveBooster selectMoveBoosterResult = SelectMoveBooster::Wait;
    engine::Ref<LevelRule> rule;
    std::vector<engine::Ref<Vexmor::GameCore::IBooster>> mBooster;
    bool boosterSelected = false;

    // The running session (SessionInfo::current); null when none was started.
    static LevelSession* current() { return dynamic_cast<LevelSession*>(BoardSession::current); }

    virtual std::int32_t level() const = 0;
    virtual const std::vector<engine::Ref<ILevelGoal>>& GetGoals() const = 0;
    virtual const std::vector<std::shared_ptr<IReactionProvider>>& GetReactions() const = 0;
    virtual std::int32_t GetScore() const = 0;
    virtual std::int32_t GetMovesCount() const = 0;
    virtual std::int32_t GetStarCount() const = 0;
    // Latched: once all goals were complete it stays true.
    virtual bool IsCompleteTarget() = 0;

    using BoardSession::beginGravity;
    using BoardSession::isPlaying;
    virtual void isPlaying(bool value) = 0;
    virtual void beginGravity(bool value) = 0;
};
