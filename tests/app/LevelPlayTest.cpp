/*
 * Plays whole levels on the real board, from entering to the win or fail panel and the end of the
 * session. Shipped levels are entered by number and small designed boards by their rows of
 * colours; a scripted player or single taps then make the moves. Panels and the end of a session
 * arrive some frames after their cause, so the tests step time forward before they check. Other
 * tests cover unreadable level files, input after a pause, replaying within one run, and the
 * agreement between drawing and tapping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/LevelPlay.h"
#include "app/PlayFixture.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "data/AnalyticsTool.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Random.h"
#include "level/SessionAssistant.h"
#include "screens/GameFailPanel.h"
#include "screens/GameStartPanel.h"
#include "screens/GameWinPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using Vexmor::GameCore::Slot;

TEST_F(PlayTest, LevelOneIsEnteredThroughTheLevelManagerAndWonWithTapsOnTheBoard) {
    UserInfo* user = DataManager::Inst()->userInfo();
    // Lives and stars are noted before entering, because entering already takes a life.
    const int lives = user->Energy();
    const int stars = user->GetGoodsCount(Table::GoodsId.Star());
    ASSERT_EQ(user->Level(), 1);
    ASSERT_TRUE(EnterLevel(1));
    EXPECT_EQ(user->Energy(), lives - 1) << "a life is taken when play begins";
    // Noted after entering, so the growth checked below comes from playing and ending the level,
    // not from its start.
    const size_t cached = AnalyticsTool::CacheCount();

    ASSERT_EQ(PlayOut(), ScriptedPlayer::Outcome::Won);
    EXPECT_GT(player.taps(), 0);
    EXPECT_LE(player.movesUsed(), player.movesTotal());
    EXPECT_EQ(user->Level(), 2);
    auto* scores = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    ASSERT_TRUE(scores->LevelScore().ContainsKey(1));
    EXPECT_EQ(scores->LevelScore().Item(1), player.score());
    EXPECT_EQ(user->GetGoodsCount(Table::GoodsId.Star()), stars + Session()->GetStarCount());
    EXPECT_GT(AnalyticsTool::CacheCount(), cached) << "the level's end is cached for the batch log";

    // Three seconds of frames cover the two seconds between the win panel and the end of the
    // session.
    StepFrames(3 * 60);
    EXPECT_EQ(user->Energy(), lives) << "the life comes back with the win";
    EXPECT_EQ(Session()->rule.Get(), nullptr) << "the session ended 2 s after the win panel";
    EXPECT_FALSE(Session()->isPlaying());
}

TEST_F(PlayTest, OutOfMovesTheFailPanelsGiveUpEndsTheLevelLost) {
    // Four colours in stripes: one move, and a goal one move cannot reach.
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 1, Json::array({ColorGoal({{"Red", 40}})}))));
    UserInfo* user = DataManager::Inst()->userInfo();
    const int lives = user->Energy();
    const int lost = SessionAssistant::SerialLoseCount;
    // Uses up the single move. Equal colours lie in pairs, so the tap hits a valid group but comes
    // nowhere near 40 red chips.
    Tap(0, 3);
    GameFailPanel* fail = nullptr;
    for (int i = 0; i < 600 && !fail; ++i) {
        StepFrames(1);
        fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
    }
    ASSERT_NE(fail, nullptr) << "the fail panel opens when the moves are used up";
    // The session has lost but not ended yet: it waits for the player to buy moves or give up, and
    // the rule stays alive until then.
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
    EXPECT_EQ(Rule()->GetMode(), PlayingMode::YouLose);
    fail->GiveUp();
    StepFrames(30);
    EXPECT_EQ(Session()->rule.Get(), nullptr);
    EXPECT_EQ(SessionAssistant::SerialLoseCount, lost + 1);
    EXPECT_NE(UIManager::Inst()->GetUI(GameStartPanel::kPath), nullptr) << "the start panel opens in retry mode";
    EXPECT_EQ(user->Energy(), lives) << "the life taken at the start is not given back";
    EXPECT_EQ(user->Level(), 1);
}

TEST_F(PlayTest, TheFailPanelsButtonsCarryTheirTextsAndGiveUpAnswersTheSession) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 1, Json::array({ColorGoal({{"Red", 40}})}))));
    Tap(0, 3);
    GameFailPanel* fail = nullptr;
    for (int i = 0; i < 600 && !fail; ++i) {
        StepFrames(1);
        fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
    }
    ASSERT_NE(fail, nullptr);
    // A wrong path or a node without a label gives "(none)", so the failing check shows which text
    // is missing instead of stopping on a null pointer.
    auto text = [&](const char* path) {
        engine::Node* n = fail->GetNode()->Find(path);
        auto* label = n ? n->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->Text() : std::string("(none)");
    };
    EXPECT_EQ(text("root/panel/TitleText"), "Out of Moves");
    EXPECT_EQ(text("root/panel/BuyBtn/PlayText"), "Play On");
    EXPECT_EQ(text("root/panel/ContinueWinTip"), "Add 5 extra moves");
    EXPECT_EQ(text("root/panel/BuyBtn/CoinNumberText"), "900");
    EXPECT_EQ(text("root/clickTipText"), "Tap to see the board");
    // Pressed through the button found in the panel, so its connection to giving up is tested as
    // well.
    fail->GetNode()->Find("root/panel/CloseButton")->GetComponent<engine::ui::Button>()->Invoke();
    // The answer is set at once, before a frame is stepped; the end of the level follows in the
    // frames after it.
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::UnUse);
    StepFrames(30);
    EXPECT_EQ(Session()->rule.Get(), nullptr) << "giving up ends the level";
}

TEST_F(PlayTest, ABoardWithoutAnyGroupIsShuffledBeforePlayBegins) {
    // On this checkerboard no chip has a neighbour of its own colour, so there is no group to tap
    // until the board is shuffled.
    ASSERT_TRUE(EnterDesign(FixedLevel({"RGRG", "GRGR", "RGRG", "GRGR"}, 2, 10, Json::array({ColorGoal({{"Red", 40}})}))));
    // The log texts are matched letter by letter, odd spelling included; changing them in the game
    // breaks this test.
    EXPECT_TRUE(log_->ContainsSubstring("After CreateField,No any solution"));
    EXPECT_TRUE(log_->ContainsSubstring("Shuffle Function OVer,immediate ,Sucess"));
    EXPECT_TRUE(Rule()->IsThereAnyMoves());
    EXPECT_FALSE(Rule()->shuffling);
}

TEST_F(PlayTest, ABrokenLevelFileIsRefusedWithAClearError) {
    const std::string path = temp_->Path() + "/broken.json";
    // The text stops after the first key, so the file can be opened but not parsed. That keeps
    // this error apart from the one for a file that does not exist, checked last.
    WriteContent("../broken.json", "{\"width\": ");
    const LevelPlayResult r = PlayLevelHeadless(GetEngine(), 0, path, 5);
    EXPECT_FALSE(r.started);
    EXPECT_NE(r.error.find("not a readable level file"), std::string::npos) << r.error;
    EXPECT_NE(PlayLevelHeadless(GetEngine(), 0, temp_->Path() + "/none.json", 5).error.find("cannot be read"),
              std::string::npos);
}

TEST_F(PlayTest, AfterAPauseInputReachesTheRuleOnlyOnceControlHeldForAFifthOfASecond) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 10, Json::array({ColorGoal({{"Red", 40}})}))));
    const int moves = Session()->GetMovesCount();
    GetEngine().SetTimeScale(0);
    // Frames pass while the time scale is zero, so the game sees the pause before time runs again.
    StepFrames(5);
    GetEngine().SetTimeScale(1);
    Tap(0, 3);
    EXPECT_EQ(Session()->GetMovesCount(), moves) << "the tap came too soon after the pause";
    // At 60 frames a second, 15 frames are a quarter of a second, just over the fifth that is
    // required.
    StepFrames(15);
    Tap(0, 3);
    // Exactly one move is gone, so the early tap was dropped and not kept for later.
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
}

TEST_F(PlayTest, EveryShippedLevelIsWonWithLargestGroupTapsForSomeSeed) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        bool won = false;
        // A level may be lost with one seed and won with another, so up to ten are tried and the
        // first win ends the search.
        for (uint32_t seed = 1; seed <= 10 && !won; ++seed) {
            // Seeded before the level is entered, so that the random choices made while entering
            // it repeat from run to run.
            engine::Random::Seed(seed);
            DataManager::Inst()->userInfo()->Level(level);
            DataManager::Inst()->userInfo()->Energy(5);
            // A fresh player starts its counts of taps and moves from zero.
            player = ScriptedPlayer{};
            ASSERT_TRUE(EnterLevel(level));
            won = PlayOut() == ScriptedPlayer::Outcome::Won;
            StepFrames(4 * 60);
            // After a win the session has normally ended by itself within the four seconds; a play
            // that did not finish still has its rule and must be quit before the next seed.
            if (Session() && Session()->rule) SessionAssistant::main()->Quit();
            // Panels left open would otherwise still be found in the next play.
            UIManager::Inst()->Clear(0);
            StepFrames(2);
        }
        EXPECT_TRUE(won);
    }
}

// Cells that can take a chip but hold none.
int EmptyCells() {
    int empty = 0;
    // A slot with a block is left out, as it is not expected to hold a chip.
    for (const auto& [at, slot] : Slot::allActive)
        if (!slot->chip() && !slot->block()) ++empty;
    return empty;
}

// Level 1 is played twice in one run, the second time after the first one's quit or started over it
// while it is still played; each time the tap's cells are refilled by the column generators.
TEST_F(PlayTest, ALevelPlayedAgainInTheSameRunRefillsItsBoard) {
    // In the first round both plays are quit. In the second round the first play is left running
    // and level 1 is entered over it; the second play is then quit, so nothing stays behind.
    for (const bool quitFirst : {true, false}) {
        SCOPED_TRACE(quitFirst ? "after its quit" : "over the running play");
        for (int play = 1; play <= 2; ++play) {
            SCOPED_TRACE("play " + std::to_string(play));
            DataManager::Inst()->userInfo()->Energy(5);
            // Cleared before entering, so a message about a doubled generator can come only from
            // this play.
            log_->Clear();
            ASSERT_TRUE(EnterLevel(1));
            EXPECT_FALSE(log_->ContainsSubstring("already has a generator"));
            const int moves = Session()->GetMovesCount();
            player = ScriptedPlayer{};
            // Stops at the second tap or after 900 frames; the check on the tap count below tells
            // the two apart.
            for (int i = 0; i < 900 && player.taps() < 2; ++i) {
                player.Step();
                StepFrames(1);
            }
            ASSERT_EQ(player.taps(), 2);
            // The chips must have come to rest first, since cells are empty for a while as new
            // chips fall.
            ASSERT_TRUE(StepUntilWait());
            EXPECT_EQ(Session()->GetMovesCount(), moves - 2);
            EXPECT_EQ(EmptyCells(), 0) << "the column generators dropped new chips";
            if (quitFirst || play == 2) {
                SessionAssistant::main()->Quit();
                UIManager::Inst()->Clear(0);
                StepFrames(2);
            }
        }
    }
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {
void CollectCameras(engine::Node* node, std::vector<engine::Camera*>& out) {
    // An inactive node ends the walk here, so cameras anywhere below it are left out too.
    if (!node->ActiveInHierarchy()) return;
    // The panels' camera draws no layer of the board.
    if (auto* camera = node->GetComponent<engine::Camera>(); camera && camera->cullingMask != 0) out.push_back(camera);
    for (engine::Node* child : node->Children()) CollectCameras(child, out);
}
}  // namespace

// What a window draws the board through (the last camera that draws a layer) and what taps are read
// through agree.
TEST_F(PlayTest, TheBoardIsDrawnWhereItsTapsAreRead) {
    ASSERT_TRUE(EnterLevel(1));
    std::vector<engine::Camera*> cameras;
    for (auto& root : GetEngine().Roots()) CollectCameras(root.get(), cameras);
    ASSERT_FALSE(cameras.empty());
    // The camera with the greatest depth draws last, on top of the others.
    engine::Camera* top = *std::max_element(cameras.begin(), cameras.end(),
                                            [](auto* a, auto* b) { return a->depth < b->depth; });
    auto* control = Vexmor::GameCore::ControlAssistant::main();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->controlCamera, nullptr);
    // Compares every slot of the board and not just one, since two cameras with different zoom
    // could still agree at a single point.
    for (const auto& [at, slot] : Slot::all) {
        const engine::Vec3 world = slot->GetNode()->Position();
        const engine::Vec2 drawn = top->WorldToScreenPoint(world);
        const engine::Vec2 read = control->controlCamera->WorldToScreenPoint(world);
        // Half a pixel allows for rounding in the two projections.
        EXPECT_NEAR(drawn.x, read.x, 0.5f) << at.ToString() << " " << top->GetNode()->Name();
        EXPECT_NEAR(drawn.y, read.y, 0.5f) << at.ToString();
    }
}

}  // namespace playtest
