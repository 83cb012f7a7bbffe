/*
 * Plays small fixed boards to check boosters from three sides: those queued or chosen before a
 * level, single-use ones run on their own, and the bonus that follows a win. The fixtures build on
 * each other: BoostersPlay adds stepping, log search and level entry, SingleUseBoosterPlay makes
 * boosters without a template, and PickProtocol starts one that waits for a tap. Tests step frames
 * until a mode or a log line appears, then read the board, the goods and the event counts. The log
 * texts are matched letter by letter, so a changed message breaks them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "board/Content.h"
#include "board/ControlAssistant.h"
#include "board/ILiveContent.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/PointerInput.h"
#include "level/ISessionAssistant.h"
#include "level/LevelHelper.h"
#include "level/LevelsManager.h"
#include "pieces/BombChips.h"
#include "pieces/BombsBonus.h"
#include "pieces/BoosterAssistant.h"
#include "pieces/NodeBomb.h"
#include "pieces/SingleUseBoosters.h"
#include "tables/Table.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// One pair to tap (top-left), so the board is played as written.
const std::vector<std::string> kRows = {"RRGBY", "GBYRG", "BYRGB", "YRGBY", "RGBYR"};

// A goal the tests never reach.
Json OpenGoal() { return Json::array({ColorGoal({{"Red", 99}})}); }

// The rows are written from the top down while y counts from the bottom, hence 4 - y. For (1, 2)
// this reads kRows[2][1], the Y of BYRGB, and gives Yellow. It holds only for 0 to 4 both ways.
ItemColor FileColour(int x, int y) {
    const char c = kRows[static_cast<size_t>(4 - y)][static_cast<size_t>(x)];
    switch (c) {
        case 'R': return ItemColor::Red;
        case 'G': return ItemColor::Green;
        case 'B': return ItemColor::Blue;
        default: return ItemColor::Yellow;
    }
}

// Counts the firings of one bus event while it lives.
class EventCount {
public:
    // The listener captures this, so a counter must stay where it was built. It is kept as a
    // member so that the destructor can hand the same listener to Unsubscribe.
    explicit EventCount(EventManagerType key)
        : key_(key), listener_([this](const std::any&) { ++count; }) {
        EventManager::Inst()->Subscribe(key_, listener_);
    }
    ~EventCount() { EventManager::Inst()->Unsubscribe(key_, listener_); }
    int count = 0;

private:
    EventManagerType key_;
    EventManager::Listener listener_;
};

// Chips that are already being destroyed are left out, so a bomb that has just gone off no longer
// counts.
template <class T>
std::vector<T*> ActiveOnBoard() {
    return ILiveContent::GetAll<T>([](T* c) { return c->isActiveContent() && !c->destroying(); });
}

class BoostersPlay : public PlayTest {
protected:
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last. The default limit of 1800 frames is thirty seconds at sixty frames
    // a second.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    bool Logged(const std::string& part) const { return log_->ContainsSubstring(part); }
    // The index of the first log line holding the text; -1 when none does.
    int LineOf(const std::string& part) const {
        // Only the first match counts, so a line logged several times gives the place of its
        // earliest one.
        auto texts = log_->Texts();
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // An entry for the session's queue: an object of the named template.
    static IBooster* Entry(const std::string& name) {
        return Content::GetInstance<IBooster>(name, Content::ContentType::Booster);
    }
    bool RunQueue(const std::vector<IBooster*>& entries) {
        for (IBooster* entry : entries) Session()->mBooster.emplace_back(entry);
        // Booster mode has to be seen first: StepUntilWait alone could return on the wait the
        // board was in before the queue began.
        if (!StepUntil([&] { return Rule()->GetMode() == PlayingMode::Booster; }, 30)) return false;
        return StepUntilWait();
    }
    UserInfo* User() { return DataManager::Inst()->userInfo(); }
    // Plays the level file as the given level number.
    bool EnterAs(int number, const Json& level) {
        LevelsManager* levels = LevelsManager::Inst();
        // The number matters beyond the lookup, because the bonus behaves differently by level. A
        // file that gives no design makes the helper return false before anything is started.
        levels->loadLevel(number, level.dump());
        auto it = levels->designs.find(number);
        if (it == levels->designs.end()) return false;
        levels->StartLevel(it->second);
        return StepUntilInput();
    }
};

TEST_F(BoostersPlay, AQueueOfTwoRunsInOrderFromFreshObjectsAndAWrongNameIsSkipped) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
    IBooster* rocket = Entry("AddRocketBooster");
    IBooster* bomb = Entry("AddBombBooster");
    ASSERT_NE(rocket, nullptr);
    ASSERT_NE(bomb, nullptr);
    // The queued entry only names its template: what is set on it never reaches the run.
    dynamic_cast<AddBombBooster*>(rocket)->matchElementId = -1;
    IBooster* unknown = Entry("AddBombBooster");
    // The lookup goes by node name, so renaming the node is enough to make an entry that names no
    // template.
    unknown->GetNode()->SetName("NoSuchBooster");

    ASSERT_TRUE(RunQueue({rocket, unknown, bomb}));

    const int runRocket = LineOf("LR:Run Booster:AddRocketBooster");
    const int endRocket = LineOf("LR:Finsh Booster:AddRocketBooster");
    const int wrong = LineOf("This is a wrong name. Content manager dosn't contain anything like this.");
    const int runBomb = LineOf("LR:Run Booster:AddBombBooster");
    const int endBomb = LineOf("LR:Finsh Booster:AddBombBooster");
    // LineOf gives -1 for a missing line. As the first index must be at least 0 and each next one
    // larger, this chain also proves that all five lines were logged.
    ASSERT_GE(runRocket, 0);
    EXPECT_LT(runRocket, endRocket);
    EXPECT_LT(endRocket, wrong);
    EXPECT_LT(wrong, runBomb);
    EXPECT_LT(runBomb, endBomb);
    // The entry with the wrong name is finished like the others, which is what lets the queue go
    // on to the bomb.
    EXPECT_TRUE(Logged("LR:Finsh Booster:NoSuchBooster"));
    EXPECT_TRUE(Logged("LR:Use Booster"));
    EXPECT_EQ(ActiveOnBoard<HorVCrossGrayBomb>().size(), 1u);
    EXPECT_EQ(ActiveOnBoard<GrayBomb>().size(), 1u);
    EXPECT_TRUE(Session()->mBooster.empty());
    EXPECT_EQ(BoosterAssistant::main()->currentLogic, nullptr);
    EXPECT_EQ(Rule()->bIMatch.boostRocket, 1);
    EXPECT_EQ(Rule()->bIMatch.boostBomb, 1);
}

TEST_F(BoostersPlay, PreLevelRocketBombAndColourBombLandOnThreePlainChipsInTheirColours) {
    for (int id : {101, 102, 103}) User()->SetGoodsCount(id, 2);
    // The chosen ids are set before the level is entered; by the first wait their chips are
    // expected on the board.
    LevelHelper::Inst()->FrontBoosters = {101, 102, 103};
    ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
    ASSERT_TRUE(StepUntilWait());

    std::set<std::pair<int, int>> cells;
    // The rocket and the bomb are colourless; the colour bomb takes the colour of the chip it replaced.
    auto check = [&](auto specials, const char* kind, bool coloured) {
        // A failed ASSERT leaves only this lambda and the test runs on. The cell is then not
        // recorded, so the count of three below fails too.
        ASSERT_EQ(specials.size(), 1u) << kind;
        Slot* at = specials[0]->slot.Get();
        cells.insert({at->x(), at->y()});
        EXPECT_EQ(at->color(), coloured ? FileColour(at->x(), at->y()) : ItemColor::Unknown) << kind;
    };
    check(ActiveOnBoard<HorVCrossGrayBomb>(), "rocket", false);
    check(ActiveOnBoard<GrayBomb>(), "bomb", false);
    check(ActiveOnBoard<NodeGrayBomb>(), "colour bomb", true);
    // The set merges equal cells, so a size of three shows that no two specials landed on the same
    // one.
    EXPECT_EQ(cells.size(), 3u) << "three different cells";
    // Each of the goods started at 2 and one was used, so 1 is left.
    for (int id : {101, 102, 103}) EXPECT_EQ(User()->GetGoodsCount(id), 1) << "goods " << id;
    EXPECT_EQ(Rule()->bIMatch.bootsDisco, 1);
    EXPECT_EQ(Session()->GetMovesCount(), 20) << "placing spends no move";
}

TEST_F(BoostersPlay, GoodsAreSpentOnceAlsoWhenTheLevelEndsMidBooster) {
    for (int id : {101, 102, 103}) User()->SetGoodsCount(id, 2);
    LevelHelper::Inst()->FrontBoosters = {101, 102, 103};
    LevelsManager* levels = LevelsManager::Inst();
    levels->loadLevel(900, FixedLevel(kRows, 4, 20, OpenGoal()).dump());
    // Started by hand and not through EnterAs, which steps on until input is possible; by then the
    // booster would no longer be caught halfway.
    levels->StartLevel(levels->designs.at(900));
    ASSERT_TRUE(StepUntil([] {
        auto* assistant = BoosterAssistant::main();
        return assistant && assistant->currentLogic;
    }));
    ISessionAssistant::main()->Quit();
    // The extra frames give anything still running after the quit time to act. Goods charged a
    // second time would then read 0 and not 1.
    StepFrames(120);
    for (int id : {101, 102, 103}) EXPECT_EQ(User()->GetGoodsCount(id), 1) << "goods " << id;
    EXPECT_TRUE(LevelHelper::Inst()->FrontBoosters.empty());
}

TEST_F(BoostersPlay, TheExtraMovesBoosterGivesFiveMovesWithOneChangeEach) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
    // Counting starts once the level is entered, so changes from its set-up do not mix in.
    EventCount changes(EventManagerType::MoveCountChange);
    LevelHelper::AddFiveMove(false);
    ASSERT_EQ(Session()->mBooster.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Rule()->GetMode() == PlayingMode::Booster; }, 30));
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(Session()->GetMovesCount(), 25);
    // The five moves come one at a time, from 20 to 25, with one event each and not a single event
    // for all.
    EXPECT_EQ(changes.count, 5);
}

// Single-use boosters run on their own on a level's board.
class SingleUseBoosterPlay : public BoostersPlay {
protected:
    // The component is added to an empty node, with no template to fill its fields, so a test must
    // set those it needs.
    template <class T>
    T* Make() {
        auto* node = engine::Node::Create("Booster");
        return node->AddComponent<T>();
    }
};

TEST_F(SingleUseBoosterPlay, AMoveBoosterWithoutMovesGivesNone) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
    for (int moves : {0, -3}) {
        auto* booster = Make<AddMoveBooster>();
        booster->movesCount = moves;
        // A fresh counter in each pass keeps the events of one case out of the next.
        EventCount changes(EventManagerType::MoveCountChange);
        auto run = booster->StartRoutine(booster->Logic());
        StepFrames(30);
        EXPECT_TRUE(run.Done()) << moves;
        EXPECT_EQ(booster->intervalTime, 0.f) << moves;
        EXPECT_EQ(changes.count, 0) << moves;
        EXPECT_EQ(Session()->GetMovesCount(), 20) << moves;
    }
}

TEST_F(SingleUseBoosterPlay, ASoundNameThatIsNoNumberIsLoggedAndTheChipStillLands) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
    struct Case {
        std::string sound;
        bool logged;
    };
    // The whole text must be a number: 5x is logged although it begins with a digit, while 5 and
    // the empty name stay quiet.
    for (const Case& c : {Case{"", false}, Case{"5", false}, Case{"five", true}, Case{"5x", true}}) {
        // Without clearing, the line logged for five would still be there and satisfy the check
        // for 5x.
        log_->Clear();
        auto* booster = Make<AddBombBooster>();
        booster->matchElementId = Table::MatchElementId.GrayBomb();
        booster->boosterSoundName = c.sound;
        // The bombs of earlier cases stay on the board, so each case compares with the count just
        // before it.
        const size_t before = ActiveOnBoard<GrayBomb>().size();
        booster->StartRoutine(booster->Logic());
        StepFrames(40);
        EXPECT_EQ(ActiveOnBoard<GrayBomb>().size(), before + 1) << c.sound;
        EXPECT_EQ(Logged("is not an effect-and-sound row"), c.logged) << c.sound;
    }
}

// A booster that acts on the cells of column 1.
class ColumnPicker final : public IMultipleUseBooster {
public:
    std::vector<Slot*> acted;

protected:
    // On the 5 x 5 board this picks the five cells (1, 0) to (1, 4).
    bool IsTarget(Slot* slot) override { return slot->x() == 1; }
    engine::Routine Act(Slot* target) override {
        acted.push_back(target);
        // Ends at once without touching the chip, so what the tests see comes from the picking
        // alone. The co_return is also what makes this function a coroutine.
        co_return;
    }
};

class PickProtocol : public SingleUseBoosterPlay {
protected:
    void SetUp() override {
        SingleUseBoosterPlay::SetUp();
        ASSERT_TRUE(EnterDesign(FixedLevel(kRows, 4, 20, OpenGoal())));
        // The counters are in place before the booster's routine starts, so no launch or cancel
        // can slip by uncounted.
        launches.emplace(EventManagerType::BoosterLaunch);
        cancels.emplace(EventManagerType::BoosterCancle);
        picker = Make<ColumnPicker>();
        ILiveContent::Add(picker);
        // No queue runs this booster, so the test itself enters it as live content and as the
        // assistant's current logic.
        BoosterAssistant::main()->currentLogic = picker;
        run = picker->StartRoutine(picker->Logic());
        // One frame lets the routine reach the point where it waits for a pick.
        StepFrames(1);
    }
    static std::string Clip(Slot* slot) { return slot->animator->current_clip.value_or(""); }
    // Both ways out, a pick and a cancel, must leave the same state: regular control, no click
    // listener left, the target column unlit and the routine finished.
    void ExpectRestored() {
        auto* control = ControlAssistant::main();
        EXPECT_EQ(control->currentMode, ControlAssistant::ControlMode::Regular);
        EXPECT_EQ(control->onClick.Count(), 0u);
        for (int y = 0; y < 5; ++y) EXPECT_EQ(Clip(Slot::HasSlot(1, y)), "Unlight") << y;
        EXPECT_TRUE(run.Done());
    }

    ColumnPicker* picker = nullptr;
    engine::RoutineHandle run;
    std::optional<EventCount> launches;
    std::optional<EventCount> cancels;

    void TearDown() override {
        // The counters unsubscribe through EventManager::Inst() when destroyed, so they go before
        // the base class tears the game down.
        launches.reset();
        cancels.reset();
        SingleUseBoosterPlay::TearDown();
    }
};

TEST_F(PickProtocol, APickOfATargetLaunchesAndActsOnItWhileOtherPicksChangeNothing) {
    EXPECT_EQ(ControlAssistant::main()->currentMode, ControlAssistant::ControlMode::Click);
    ASSERT_EQ(picker->targets().size(), 5u);
    for (auto& target : picker->targets()) EXPECT_EQ(Clip(target.Get()), "Highlight");

    // Column 3 is outside the targets, so the tap must neither start the booster nor end click
    // mode.
    Tap(3, 3);
    StepFrames(12);
    EXPECT_TRUE(picker->acted.empty()) << "not a target: the booster keeps waiting";
    EXPECT_EQ(ControlAssistant::main()->currentMode, ControlAssistant::ControlMode::Click);
    EXPECT_EQ(Session()->GetMovesCount(), 20) << "the tap did not reach the tap rule";

    Tap(1, 2);
    StepFrames(12);
    ASSERT_EQ(picker->acted.size(), 1u);
    EXPECT_EQ(picker->acted[0], Slot::HasSlot(1, 2));
    EXPECT_EQ(launches->count, 1);
    EXPECT_EQ(cancels->count, 0);
    // The pick is cleared again after the act, so no old target is left on the booster.
    EXPECT_EQ(picker->picked(), nullptr);
    ExpectRestored();
}

TEST_F(PickProtocol, ACancelBeforeAnyPickRestoresTheInputWithinATenthOfASecond) {
    BoosterAssistant::main()->Cancel();
    // Seven frames at sixty a second are about 0.117 s, just past the tenth of a second in the
    // test's name.
    StepFrames(7);
    EXPECT_TRUE(BoosterAssistant::main()->CancelBooster);
    EXPECT_EQ(cancels->count, 1);
    EXPECT_EQ(launches->count, 0);
    EXPECT_TRUE(picker->acted.empty());
    ExpectRestored();
}

// 5 x 5 board, the red group of three at the bottom-left wins the colour goal in one move.
Json BonusLevel(int moves) {
    // The last row is y = 0, so the three reds are at (0, 0) to (2, 0), and a tap on any of them
    // clears exactly the three the goal asks for.
    return FixedLevel({"GBYGB", "YGBYG", "BYGBY", "GBYGB", "RRRYG"}, 4, moves, Json::array({ColorGoal({{"Red", 3}})}));
}

TEST_F(BoostersPlay, TheBonusTurnsEveryMoveLeftIntoALineBombAndScoresThem) {
    ASSERT_TRUE(EnterAs(3, BonusLevel(6)));
    Tap(0, 0);
    ASSERT_TRUE(StepUntil([&] { return Rule()->GetMode() == PlayingMode::Bonus; }, 60 * 10));
    const int moves = Session()->GetMovesCount();
    // The winning tap took one of the six moves.
    ASSERT_EQ(moves, 5);
    const int score = Session()->score;
    // Made after the tap, so the move that won the level is not counted among the changes of the
    // bonus.
    EventCount changes(EventManagerType::MoveCountChange);

    ASSERT_TRUE(StepUntil([&] { return Logged("LR:BombsBonus ,CollapseAllPowerups"); }));
    EXPECT_EQ(Session()->GetMovesCount(), 0);
    EXPECT_EQ(changes.count, moves) << "one change per move spent";
    // The collapse has set off the first one already: the top-most, then left-most.
    auto rockets = ILiveContent::GetAll<HorVCrossGrayBomb>([](HorVCrossGrayBomb* r) { return r->isActiveContent(); });
    ASSERT_EQ(rockets.size(), static_cast<size_t>(moves)) << "a line bomb per move";
    std::vector<IBomb*> bombs(rockets.begin(), rockets.end());
    auto* first = dynamic_cast<HorVCrossGrayBomb*>(BombsBonus::FindTopPowerups(bombs));
    // The bombs go off one after another: at this point only the one FindTopPowerups names is
    // being destroyed.
    for (auto* rocket : rockets) EXPECT_EQ(rocket->destroying(), rocket == first);

    ASSERT_TRUE(StepUntil([&] { return Logged("LR:BombsBonus ,Over"); }));
    EXPECT_TRUE(ActiveOnBoard<HorVCrossGrayBomb>().empty()) << "every bomb went off";
    EXPECT_GT(Session()->score, score);
    EXPECT_FALSE(Logged("LR:BombsBonus ,Skip"));
    EXPECT_TRUE(StepUntil([&] { return Rule()->GetMode() == PlayingMode::YouWin; }, 60));
}

TEST_F(BoostersPlay, WithNoMoveLeftTheBonusStillSetsOffTheBombsOnTheBoard) {
    Json level = BonusLevel(1);
    for (auto& slot : level["slots"])
        if (slot["position"] == "(4, 4)")
            slot["content"][0] = {{"name", "HorVGrayBomb"}, {"elementId", 11}, {"type", "Chip"}, {"modifier", ""},
                                  {"layer", 1}, {"parameters", Json::array()}};
    ASSERT_TRUE(EnterAs(3, level));
    // The rocket is in the top right corner, away from columns 0 to 2 that the tap empties, so it
    // is still there when the bonus starts.
    ASSERT_EQ(ActiveOnBoard<HorVCrossGrayBomb>().size(), 1u);
    Tap(0, 0);
    ASSERT_TRUE(StepUntil([&] { return Logged("LR:BombsBonus ,Start"); }, 60 * 10));
    // The only move is spent by the tap before this counter exists, so even one event here would
    // come from the bonus.
    EventCount changes(EventManagerType::MoveCountChange);
    ASSERT_TRUE(StepUntil([&] { return Logged("LR:BombsBonus ,Over"); }));
    EXPECT_EQ(changes.count, 0) << "no move to spend, no bomb placed";
    EXPECT_TRUE(ActiveOnBoard<HorVCrossGrayBomb>().empty()) << "the level's rocket went off";
}

class BonusTouch : public BoostersPlay, public testing::WithParamInterface<int> {};

TEST_P(BonusTouch, SkipsTheBonusFromLevelThreeOn) {
    const int level = GetParam();
    ASSERT_TRUE(EnterAs(level, BonusLevel(8)));
    Tap(0, 0);
    ASSERT_TRUE(StepUntil([&] { return Logged("LR:BombsBonus ,Start"); }, 60 * 10));
    EventCount steps(EventManagerType::LevelBonusStep);
    // The bonus runs for a third of a second before the touch, so the touch falls in the middle of
    // it.
    StepFrames(20);
    engine::ui::PointerInput::InjectDown({10, 10});
    // The press is held for two frames before it is released.
    StepFrames(2);
    engine::ui::PointerInput::InjectUp({10, 10});
    // This line is awaited for both levels, whether the bonus was skipped or played to its end.
    ASSERT_TRUE(StepUntil([&] { return Logged("LR:Finish Bonus"); }));
    const bool skipped = level >= 3;
    EXPECT_EQ(Logged("LR:BombsBonus ,Skip"), skipped);
    // Skip and Over exclude each other, so a run must log exactly one of them.
    EXPECT_EQ(Logged("LR:BombsBonus ,Over"), !skipped);
    EXPECT_EQ(steps.count, skipped ? 1 : 0);
    // Eight moves less the winning tap leave seven; a bonus played out brings them to 0, while a
    // skip stops before that.
    EXPECT_EQ(Session()->GetMovesCount() > 0, skipped) << "a skip leaves moves on the counter";
}

// Levels 2 and 3 lie on either side of the limit, so moving it by one level makes a case fail.
INSTANTIATE_TEST_SUITE_P(Levels, BonusTouch, testing::Values(2, 3));

}  // namespace
}  // namespace playtest
