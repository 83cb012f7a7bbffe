/*
 * Checks the tutorial overlay, from the geometry of its holes to whole tutorials played in real
 * levels. The geometry tests need no level. The TutorialPlay tests switch the guides on, enter a
 * level and step frames, in most cases until the overlay shows a dialog, then tap cells or
 * buttons. Results are read from the overlay itself, from the cached analytics events and from the
 * profile's AlreadyGuide list. Some tests alter a row of the shared tutorial table through
 * RowChange, which has to happen before the level is entered.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayFixture.h"
#include "app/ScriptedPlayer.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "data/AnalyticsTool.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "level/SessionAssistant.h"
#include "screens/GuideManager.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "tables/TableLevelTutorial.h"
#include "ui/UIManager.h"

using Framework::Tables::TableLevelTutorial;
using Vexmor::GameCore::ControlAssistant;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::Slot;

namespace {

TEST(HoleCanvasGroupTest, TheOverlayLetsThePointerThroughItsHolesOnlyEdgesIncluded) {
    // The shapes are given by their centres. A cell of size 100 reaches 50 to each side, the
    // circle has radius 50, and the rectangle, 200 by 100 around (-300, -400), covers x from -400
    // to -200 and y from -450 to -350.
    HoleCanvasGroup filter;
    filter.setCellSize(100);
    filter.addCell({0, 0});
    filter.addCell({300, 0});
    filter.setCircle({0, 400, 50});
    filter.setRect({-300, -400, 200, 100});
    struct Case {
        engine::Vec2 at;
        bool takes;
    };
    // True means the overlay keeps the pointer, false that it falls through a hole. The point (36,
    // 436) lies 36 from the circle's centre both ways, and 36 * 36 * 2 = 2592 is more than 50 * 50
    // = 2500.
    for (const Case& c : std::vector<Case>{{{0, 0}, false},
                                           {{50, 50}, false},  // the corner of a cell hole
                                           {{50.5f, 0}, true},
                                           {{300, -50}, false},
                                           {{150, 0}, true},
                                           {{0, 450}, false},  // the circle's edge
                                           {{36, 436}, true},  // inside its box, outside the circle
                                           {{-200, -350}, false},
                                           {{-199, -400}, true},
                                           {{0, -400}, true}}) {
        EXPECT_EQ(filter.TakesLocalPoint(c.at), c.takes) << c.at.x << ", " << c.at.y;
    }
    // A clear keeps the circle and the rectangle; a rectangle or circle of no size is no hole.
    filter.Clear();
    EXPECT_TRUE(filter.TakesLocalPoint({0, 0}));
    EXPECT_FALSE(filter.TakesLocalPoint({0, 400}));
    // Each setter replaces the shape set before, so the centres of the old rectangle and circle
    // are covered again.
    filter.setRect({0, 0, 0, 100});
    filter.setCircle({0, 0, 0});
    EXPECT_TRUE(filter.TakesLocalPoint({-300, -400}));
    EXPECT_TRUE(filter.TakesLocalPoint({0, 400}));
}

TEST(HoleCanvasGroupTest, CornerMasksOutlineTheHighlightedCells) {
    // The grid point (x, y) is a corner shared by up to four cells. A highlighted cell adds 2 if
    // it is (x, y), 1 if (x-1, y), 4 if (x, y-1) and 8 if (x-1, y-1). In the block, point (2, 1)
    // gets 2 + 1 = 3 and the middle point (2, 2) gets 15.
    const std::vector<int2> one{{3, 4}};
    EXPECT_EQ(UITutorialPanel::CornerMask(one, 3, 4), 2);
    EXPECT_EQ(UITutorialPanel::CornerMask(one, 4, 4), 1);
    EXPECT_EQ(UITutorialPanel::CornerMask(one, 4, 5), 8);
    EXPECT_EQ(UITutorialPanel::CornerMask(one, 3, 5), 4);
    EXPECT_EQ(UITutorialPanel::CornerMask(one, 5, 5), 0);
    const std::vector<int2> block{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    EXPECT_EQ(UITutorialPanel::CornerMask(block, 2, 2), 15);
    EXPECT_EQ(UITutorialPanel::CornerMask(block, 1, 1), 2);
    EXPECT_EQ(UITutorialPanel::CornerMask(block, 2, 1), 3);
    EXPECT_EQ(TutorialArrowAngle("up"), -90);
    EXPECT_EQ(TutorialArrowAngle("down"), 90);
    EXPECT_EQ(TutorialArrowAngle("right"), 180);
    EXPECT_EQ(TutorialArrowAngle("sideways"), 0);
}

// A tutorial row of the table changed for one test and put back after it.
class RowChange {
public:
    RowChange(int id, std::function<void(TableLevelTutorial&)> change) : row_(Table::LevelTutorial.Get(id)) {
        // With no row for the id, neither the constructor nor the destructor changes anything.
        // Otherwise the row is copied first and then changed in place, which the game sees because
        // row_ points at the table's own object.
        if (!row_) return;
        saved_ = *row_;
        change(*row_);
    }
    // Running in the destructor, this also puts the row back when an ASSERT leaves the test early.
    ~RowChange() {
        if (row_) *row_ = saved_;
    }
    RowChange(const RowChange&) = delete;
    RowChange& operator=(const RowChange&) = delete;

private:
    std::shared_ptr<TableLevelTutorial> row_;
    TableLevelTutorial saved_;
};

List_Triangle_int_int_int CellList(std::initializer_list<std::pair<int, int>> cells) {
    List_Triangle_int_int_int list;
    for (auto [x, y] : cells) list.emplace_back(Triangle<int, int, int>(x, y, 0));
    return list;
}

class TutorialPlay : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Set before each test, because GameConfig is shared and one test hides the guides.
        GameConfig::Inst()->HideGuide = false;
        DataManager::Inst()->userInfo()->Level(1);
        DataManager::Inst()->userInfo()->Energy(5);
    }

    UITutorialPanel* Overlay() {
        UIManager* ui = UIManager::Inst();
        auto* panel = ui ? dynamic_cast<UITutorialPanel*>(ui->GetUI(UITutorialPanel::kPath)) : nullptr;
        // A closing panel may still be found through UIManager, so it counts as none; otherwise a
        // finished step would look as if it were still up.
        return panel && !panel->IsCloseing() ? panel : nullptr;
    }

    // Enters the level and steps until its first step is built (or the frames run out).
    UITutorialPanel* EnterUntilOverlay(int level) {
        if (!EnterLevel(level)) return nullptr;
        for (int i = 0; i < 300; ++i) {
            UITutorialPanel* overlay = Overlay();
            // The panel can exist before its step is filled in; an active dialog of either kind
            // marks it ready.
            if (overlay && (overlay->dialog->ActiveSelf() || overlay->dialogWithBtn->ActiveSelf())) return overlay;
            StepFrames(1);
        }
        return nullptr;
    }

    engine::Vec2 CellScreen(int x, int y) {
        // The cell must have a slot and a level must be running, since neither pointer is checked.
        Slot* slot = Slot::HasSlot(x, y);
        auto* control = ControlAssistant::main();
        return control->controlCamera->WorldToScreenPoint(slot->GetNode()->Position());
    }

    void Leave() {
        // Lets one test enter a level again: the session is quit before the screens are cleared.
        if (Session() && Session()->rule) SessionAssistant::main()->Quit();
        UIManager::Inst()->Clear(0);
        StepFrames(2);
    }

    // The step was sent as a finished tutorial step.
    static bool Reported(int id) {
        // With exceptions off, text that is not JSON parses to a discarded value, which is no
        // array and so counts as not reported.
        const auto cache =
            nlohmann::json::parse(AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey), nullptr, false);
        if (!cache.is_array()) return false;
        for (const auto& e : cache) {
            if (e.value("event_name", "") != "Guild_succeed") continue;
            // event_data holds JSON as a string inside the JSON, so it is parsed a second time.
            // StepId is a string too, so step 101 is looked for as "101".
            const auto data = nlohmann::json::parse(e.value("event_data", ""), nullptr, false);
            if (data.is_object() && data.value("StepId", "") == std::to_string(id)) return true;
        }
        return false;
    }
};

TEST_F(TutorialPlay, TheFirstStepOutlinesItsCellsAndOnlyTheCellsUnderItsHolesTakeTaps) {
    UITutorialPanel* overlay = EnterUntilOverlay(1);
    ASSERT_NE(overlay, nullptr);
    // Level 1 outlines (3,4), (4,4), (5,4): three full tiles and the corners of a 3x1 strip.
    std::vector<std::string> names;
    for (auto& tile : overlay->cellMasks) names.push_back(tile->Name());
    for (const char* name : {"cell_3_4", "cell_4_4", "cell_5_4", "cell_bottomleft_3_4", "cell_bottomleft_6_5"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The strip covers cells x 3 to 5 at y 4, so its corner points are x 3 to 6 at y 4 and 5,
    // which makes eight.
    EXPECT_EQ(names.size(), 3u + 8u);
    ASSERT_TRUE(overlay->clickFinger->ActiveSelf());
    const engine::Vec3 at = overlay->CellPosition(4, 4);
    EXPECT_NEAR(overlay->clickFinger->LocalPosition().x, at.x, 0.5f);
    EXPECT_EQ(overlay->holeCanvasGroup->cellPositions.size(), 3u);
    EXPECT_TRUE(overlay->dialog->ActiveSelf());

    // The pointer is taken over the rest of the board and passes inside the holes.
    EXPECT_TRUE(engine::ui::PointerInput::IsOverUi(CellScreen(0, 0)));
    EXPECT_FALSE(engine::ui::PointerInput::IsOverUi(CellScreen(4, 4)));
    const int moves = Rule()->RemainMoves;
    Tap(0, 0);
    StepFrames(30);
    EXPECT_EQ(Rule()->RemainMoves, moves);
    EXPECT_NE(Overlay(), nullptr) << "a tap outside the holes leaves the step up";
    EXPECT_FALSE(Reported(101));

    // The three cells are one red group, the goal's colour: the tap ends the step and, once the red
    // chips reach their counter, the goals dialog with its continue button follows.
    Tap(4, 4);
    StepFrames(5);
    EXPECT_LT(Rule()->RemainMoves, moves);
    UITutorialPanel* second = Overlay();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->dialogWithBtn->ActiveSelf()) << "the goals step follows the first";
    EXPECT_FALSE(second->clickFinger->ActiveSelf());
    EXPECT_TRUE(Reported(101));
    // The level is on the list once its first step ends, while the goals step is still open.
    EXPECT_TRUE(DataManager::Inst()->userInfo()->AlreadyGuide().Contains(1));
}

TEST_F(TutorialPlay, TheTutorialIsShownOnceAndTheProfileRemembersItAcrossARestart) {
    ASSERT_NE(EnterUntilOverlay(1), nullptr);
    Tap(4, 4);
    StepFrames(3 * 60);  // the profile is written within two seconds of a change
    const std::string stored = engine::Prefs::GetString(Framework::Storage::StorageManager::storageKey);
    EXPECT_NE(stored.find("\"_AlreadyGuide\":[1]"), std::string::npos) << stored;
    Leave();

    // A restart reads the profile again from the preferences.
    engine::Node::Destroy(Framework::Storage::StorageManager::Inst()->GetNode());
    StepFrames(1);
    Framework::Storage::StorageManager::Inst()->Init();
    ASSERT_TRUE(DataManager::Inst()->userInfo()->AlreadyGuide().Contains(1));

    ASSERT_TRUE(EnterLevel(1));
    StepFrames(120);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(GuideManager::GetTutorialMsg(), "");
    const int moves = Rule()->RemainMoves;
    const auto group = ScriptedPlayer::LargestGroup();
    ASSERT_FALSE(group.empty());
    Tap(group.front()->x(), group.front()->y());
    StepFrames(60);
    EXPECT_EQ(Rule()->RemainMoves, moves - 1) << "the board takes taps anywhere";
}

TEST_F(TutorialPlay, ABrokenTutorialIsLoggedAndSkippedAndTheBoardStaysPlayable) {
    struct Case {
        const char* what;
        int row;
        std::function<void(TableLevelTutorial&)> change;
        const char* logged;
    };
    // All three cases play level 1. The first keeps the valid cell (4, 4) beside the bad (6, 9),
    // and the second moves step 102 to level 99 so that level 1 lacks it.
    const std::vector<Case> cases{
        {"a cell off the board", 101, [](TableLevelTutorial& r) { r.ClickCells = CellList({{4, 4}, {6, 9}}); },
         "not on the board"},
        {"a missing step", 102, [](TableLevelTutorial& r) { r.Level = 99; }, "no second step"},
        {"an unknown step logic", 101, [](TableLevelTutorial& r) { r.TutorialLogic = "Juggle"; }, "unknown step logic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The change must be made before the level is entered. It is undone at the end of each
        // pass, so the cases do not add up.
        RowChange change(c.row, c.change);
                ASSERT_TRUE(EnterLevel(1));
        StepFrames(120);
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_TRUE(log_->ContainsSubstring(c.logged));
        // A broken tutorial is not marked as seen; were it marked, the next pass would skip the
        // tutorial and test nothing.
        EXPECT_FALSE(DataManager::Inst()->userInfo()->AlreadyGuide().Contains(1));
        const int moves = Rule()->RemainMoves;
        const auto group = ScriptedPlayer::LargestGroup();
        ASSERT_FALSE(group.empty());
        Tap(group.front()->x(), group.front()->y());
        StepFrames(60);
        EXPECT_EQ(Rule()->RemainMoves, moves - 1);
        Leave();
    }
}

TEST_F(TutorialPlay, HiddenTutorialsOpenNothingYetTheTagStillAnswers) {
    // Set before the level is entered, which is when the tutorial would open. A hidden tutorial is
    // not marked as seen either.
    GameConfig::Inst()->HideGuide = true;
    ASSERT_TRUE(EnterLevel(3));
    StepFrames(120);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(GuideManager::GetTutorialMsg(), "hammer");
    EXPECT_FALSE(DataManager::Inst()->userInfo()->AlreadyGuide().Contains(3));
}

TEST_F(TutorialPlay, TheHammerTutorialGivesOneHammerThenLeadsFromItsButtonToItsCell) {
    UserInfo* user = DataManager::Inst()->userInfo();
    user->Level(3);  // the hammer is open from level 3
    const int hammer = Table::GoodsId.Hammer();
    // Starting from none, the single hammer counted below can only come from the tutorial.
    user->SetGoodsCount(hammer, 0);
    UITutorialPanel* overlay = EnterUntilOverlay(3);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(user->GetGoodsCount(hammer), 1);
    EXPECT_EQ(GuideManager::GetTutorialMsg(), "hammer");
    EXPECT_TRUE(overlay->rect->ActiveSelf());
    EXPECT_TRUE(overlay->arrow1->ActiveSelf());

    // The booster button lies in the rectangle hole.
    engine::Node* icon = UITutorialPanel::FindTarget(UITutorialPanel::kBoosterPrefix + "1/BoosterIcon");
    ASSERT_NE(icon, nullptr);
    const engine::Vec2 button = engine::ui::Rect::Of(*icon).LocalToScreen({0, 0});
    EXPECT_TRUE(engine::ui::PointerInput::IsOverUi(CellScreen(4, 4))) << "the first step opens no cell";
    // The overlay lies above the button, so it would be the first hit if its hole did not let the
    // point through.
    const auto hits = engine::ui::HitTester::HitAll(button);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().node, icon) << "the rectangle hole lets the pointer reach the button";
    engine::ui::PointerInput::InjectTap(button);
    StepFrames(10);
    ASSERT_EQ(Overlay(), overlay) << "the second step is shown on the same overlay";
    EXPECT_TRUE(Reported(301));
    EXPECT_EQ(overlay->holeCanvasGroup->cellPositions.size(), 1u);

    Tap(4, 4);
    StepFrames(10);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(Reported(302));
    EXPECT_EQ(GuideManager::GetTutorialMsg(), "") << "a finished booster tutorial no longer answers";
}

}  // namespace

namespace {

TEST_F(TutorialPlay, TheSpecialChipStepOpensOnTheChipsCellEvenWhenTheChipIsGoneByThen) {
    DataManager::Inst()->userInfo()->Level(5);
    UITutorialPanel* overlay = EnterUntilOverlay(5);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->holeCanvasGroup->cellPositions.size(), 64u) << "the first step opens the whole board";
    Tap(0, 7);
    ASSERT_TRUE(StepUntilWait());
    StepFrames(10);
    ASSERT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(Reported(501));

    // A special chip made at (2, 3) that has left its cell (to the pool) before the step opens.
    Slot* slot = Slot::HasSlot(2, 3);
    ASSERT_NE(slot, nullptr);
    Vexmor::GameCore::ISlotContent* chip = slot->chip();
    ASSERT_NE(chip, nullptr);
    // The event is fired while the chip still knows its slot, so the cell has to be noted at this
    // moment. The any holds an ISlotContent pointer, and a reader must ask for exactly that type.
    EventManager::Inst()->Fire(EventManagerType::CombineBomb, std::any(chip));
    // The link is cut for the twelve frames in which the step opens, then set again so that chip
    // and slot agree for the rest of the test. A step that looked up the slot only on opening
    // would find none.
    chip->slot = {};
    StepFrames(12);
    chip->slot = engine::Ref<Slot>(slot);
    overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->holeCanvasGroup->cellPositions.size(), 1u);
    const engine::Vec3 at = overlay->CellPosition(2, 3);
    EXPECT_NEAR(overlay->holeCanvasGroup->cellPositions.front().x, at.x, 0.5f);
    EXPECT_NEAR(overlay->holeCanvasGroup->cellPositions.front().y, at.y, 0.5f);
}

}  // namespace

namespace {

TEST_F(TutorialPlay, AnUnknownGuideViewIsLoggedAndLeavesEveryCellAndBoosterFree) {
    ASSERT_TRUE(EnterLevel(2));
    GuideManager* guides = GuideManager::Inst();
    // The path in the log is put together from the guide type and the two numbers, 7 and 1. A
    // failed load must leave no guide running, or the board could stay locked.
    guides->CreateGuideView(7, 1, GuideType::InGame);
    EXPECT_TRUE(log_->ContainsSubstring("no guide view Match3Submodule/Export/guide/GuideInGame7_1"));
    EXPECT_FALSE(guides->IsGuiding);
    EXPECT_TRUE(GuideManager::CanInteractive());
    EXPECT_TRUE(GuideManager::CanInteractive(int2(3, 3)));
    EXPECT_TRUE(GuideManager::CanInteractiveBooster(201));
    for (const auto& [at, slot] : Slot::all) EXPECT_FALSE(GuideManager::isBeenOccupied(at));
}

}  // namespace

namespace {

TEST_F(TutorialPlay, AOneStepTutorialWithAContinueButtonEndsOnlyByTheButtonAndReportsNothing) {
    RowChange change(101, [](TableLevelTutorial& r) {
        r.TutorialLogic = "Common";
        r.HasContiueBtn = true;
    });
    UITutorialPanel* overlay = EnterUntilOverlay(1);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->dialogWithBtn->ActiveSelf());
    // This tap ends the first step when the row is unchanged; with the continue button it does
    // not.
    Tap(4, 4);
    StepFrames(30);
    EXPECT_EQ(Overlay(), overlay) << "a tap on the board leaves the step up";

    engine::Node* button = overlay->continueBtn->GetNode();
    engine::ui::PointerInput::InjectTap(engine::ui::Rect::Of(*button).LocalToScreen({0, 0}));
    StepFrames(5);
    EXPECT_EQ(Overlay(), nullptr);
    // Unlike the first step with its usual logic, this one sends no finished event.
    EXPECT_FALSE(Reported(101));
}

}  // namespace
