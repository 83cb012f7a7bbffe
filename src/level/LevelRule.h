#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "board/BoardRule.h"
#include "board/ItemColor.h"
#include "board/OrderedMap.h"
#include "board/Side.h"
#include "board/SlotRenderer.h"
#include "core/DebugUtil.h"
#include "data/BIMatch.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/ILevelAnimStateMachine.h"
#include "level/PlayingMode.h"

namespace Vexmor::GameCore {
class Reaction;
class CompleteBonus;
}  // namespace Vexmor::GameCore

// Base of the object that runs a level: the session routine, the pipeline of playing modes, the move
// budget and the end of the level. Made from the rule template for every session.
class LevelRule : public Vexmor::GameCore::BoardRule {
public:
    enum class GenerationType : std::int32_t { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };

    using ItemColor = Vexmor::GameCore::ItemColor;
    using NeighbourColors = Vexmor::GameCore::OrderedMap<Vexmor::GameCore::Side, ItemColor>;

    // One reaction routine of the current move.
    class Reactor final {
    public:
        Reactor(std::function<engine::Routine()> provider, std::shared_ptr<Vexmor::GameCore::Reaction> reaction);
        void Reset();
        engine::Routine& logic() { return _logic; }

        // The rule's piece reactions in order, then the session's providers.
        static std::vector<std::shared_ptr<Reactor>> GenerateRectionList(LevelRule* rule);

        std::shared_ptr<Vexmor::GameCore::Reaction> reaction;
        std::function<engine::Routine()> provider;

    private:
        engine::Routine _logic;
    };

    std::unique_ptr<ILevelAnimStateMachine> _levelAnimStateMachine;
    bool targetIsReached = false;
    bool isSkip = false;
    bool shuffling = false;
    bool combinating = false;
    float LevelStartTime = 0;
    std::int32_t TotalMoves = 0;
    std::int32_t UsedMoves = 0;
    std::int32_t RemainMoves = 0;
    bool matching = false;
    BIMatch bIMatch;
    PlayingMode mode = PlayingMode::NA;
    std::int32_t LittleMatchCount = 0;
    bool gameFailedAfterShuffle = false;
    static inline bool gameFailUsedEnergy = false;
    bool Initialized = false;
    bool GuideAppearIfHas = false;
    std::vector<std::shared_ptr<Vexmor::GameCore::Reaction>> reactions;
    std::vector<std::shared_ptr<Reactor>> reactors;
    std::int32_t eachMoveReaction = -1;
    float startTime = 0;
    float lastTime = 0;
    engine::Ref<Vexmor::GameCore::CompleteBonus> bonus;
    // Set on the template; the rule draws nothing with it.
    engine::Ref<Vexmor::GameCore::SlotRenderer> slotRenderer;
    // Moves left when the bonus began; the skip score counts these (extra moves can make
    // TotalMoves - UsedMoves negative).
    std::int32_t bonusMovesLeft = 0;

    LevelRule();
    ~LevelRule() override;

    void Initialize() override;

    // Starts the session routine, the status check and the board's input routine.
    void Run();
    PlayingMode GetMode() const;
    // Only from Wait; otherwise an error line and no change.
    void SetMode(PlayingMode value);
    void Complete();
    void Fail();

    void GenerateBoosters();
    std::int32_t GetEnterTime();
    void BILevelTarget();
    void BITargetResult();
    void SendGameEvent();
    bool skipBonus();

    engine::Routine Shuffle(bool immediate);
    engine::Routine WaitForIngredint();

    engine::Routine SessionPipeline(PlayingMode value);
    engine::Routine PreSessionModes(PlayingMode value);
    engine::Routine PostSessionModes(PlayingMode value);
    void PreloadAsset() {}
    void showTimeInterval() {}

    template <class... Args>
    static void MatchLog(const std::string& text, const Args&... args) {
        DebugUtil::Log("MatchLR:" + text, args...);
    }
    template <class... Args>
    static void MatchLogError(const std::string& text, const Args&... args) {
        DebugUtil::LogError("MatchLR:" + text, args...);
    }

    // The rule's own log: "LR:" and the text formatted with the arguments.
    template <class A, class... Args>
    void Log(const std::string& text, const A& first, const Args&... rest) {
        Log(DebugUtil::GetLogString(text, first, rest...));
    }

    virtual engine::Routine _StatusCheck() { co_return; }
    virtual void showTheBestHelper() {}
    virtual void HideTheBestHelper() {}
    virtual void Log(const std::string& text) { DebugUtil::Log("LR:" + text); }
    virtual engine::Routine SessionModes(PlayingMode) { co_return; }
    // One frame of touch input, the point in board coordinates.
    void Control(bool isBegan, bool isPress, bool IsOverUI, engine::Vec2 point) override = 0;
    // One autopilot move.
    void Control() override = 0;
    virtual bool IsThereAnyMoves() = 0;
    virtual bool IsThereAnySolutions() = 0;
    // Null means "no colours to offer".
    virtual std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>& colors,
                                                                  const NeighbourColors& neighbours,
                                                                  GenerationType type) = 0;
    virtual void Serialize(pugi::xml_node) {}
    virtual void Deserialize(pugi::xml_node) {}

protected:
    void OnUpdate() override;

private:
    engine::Routine _Session();
    engine::Routine WaitPost();
    engine::Routine TargetCheckingPre();
    engine::Routine BoosterPre();
    engine::Routine ReactionPre();
    engine::Routine ShufflePre();
    engine::Routine BonusPre();
    engine::Routine WinPre();
    engine::Routine LosePre();
    engine::Routine GoalsComplete();
    void WaitPre();
};

const char* PlayingModeName(PlayingMode mode);
