/*
 * Plays the way back to the home screen and checks what the entry sequence does there: stars fly
 * into the chest, parked goods are paid out, and queued pop-ups wait for their turn. The fixture
 * sets up the home scene, and its helpers look the screen up anew on each call, so no pointer has
 * to outlive a scene load. A test first puts the profile, the storage and the level's star count
 * into a known state, then calls GoHome and UntilEntryEnds, and reads the results afterwards. That
 * order matters, because the entry works on the values it finds when it runs. Waiting is done by
 * stepping frames up to a limit, so a hang becomes a failed check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/StartScene.h"
#include "app/UIRoot.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "home/ContinueWinPanel.h"
#include "home/GameHelper.h"
#include "home/UIHome.h"
#include "home/UIHome2.h"
#include "home/UILoginReward.h"
#include "level/LevelHelper.h"
#include "screens/GameStartPanel.h"
#include "screens/GameWinPanel.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/TopBarManager.h"
#include "ui/UIManager.h"
#include "support/HomeQuiet.h"

namespace playtest {
namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// The home screen as the game enters it: after a level, with the real home scene and scene loader.
class HomeEntryTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        UseHomeScene();
        // Five lives let a test enter a level, which costs one.
        user()->Energy(5);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    // Null while the home screen is not open, which the waiting loops use as their "not yet"
    // state.
    UIHome* Home() { return dynamic_cast<UIHome*>(UIManager::Inst()->GetUI(UIHome::kPath)); }
    UIHome2* Page() { return Home() ? Home()->home2.Get() : nullptr; }
    // Returns as soon as the entry sequence runs, so a test can look at the screen in the middle
    // of it. After 600 frames it gives up without reporting anything; callers notice through
    // Page() or UntilEntryEnds().
    void GoHome() {
        SceneLoadManager::Inst()->LoadScene(SceneName::HomeScene);
        for (int i = 0; i < 600 && !(Home() && Home()->InEntrySequence()); ++i) StepFrames(1);
    }
    // Steps until the entry sequence has ended; false when it never started or did not end.
    bool UntilEntryEnds() {
        if (!Home() || !Home()->InEntrySequence()) return false;
        for (int i = 0; i < 600 && Home()->InEntrySequence(); ++i) StepFrames(1);
        return !Home()->InEntrySequence();
    }
    // A missing item or label gives an empty string, so the comparison in the test fails with
    // readable text instead of a null access.
    std::string TopBarCoins() {
        auto& items = TopBarManager::Inst()->topbarItems;
        auto it = items.find(TopBarType::Coin);
        return it != items.end() && it->second && it->second->numText ? it->second->numText->Text() : "";
    }
    std::string StarChest() {
        UIHome2* page = Page();
        return page && page->cheastStarController && page->cheastStarController->tipTxt
                   ? page->cheastStarController->tipTxt->Text()
                   : "";
    }
    // Builds the chest text from the table's cost, so the tests hold when the table changes: 8
    // stars give "8/" followed by the cost.
    static std::string Count(int stars) { return std::to_string(stars) + "/" + std::to_string(Table::GameConst.star_box_cost()); }
};

// Wins level 1 and leaves the win panel the moment it shows: Continue, a tap on the dimmer or the
// back key; each way leads home.
enum class WinPanelExit { Continue, Dimmer, BackKey };
class WinPanelExitTest : public HomeEntryTest, public ::testing::WithParamInterface<WinPanelExit> {};

TEST_P(WinPanelExitTest, LeadsHomeAlsoAsThePanelOpens) {
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_EQ(PlayOut(), ScriptedPlayer::Outcome::Won);
    GameWinPanel* panel = nullptr;
    for (int i = 0; i < 600 && !panel; ++i) {
        StepFrames(1);
        // The panel is taken in the first frame it can be found, so the exit below happens while
        // it is still opening.
        panel = dynamic_cast<GameWinPanel*>(UIManager::Inst()->GetUI(GameWinPanel::kPath));
    }
    ASSERT_NE(panel, nullptr);
    switch (GetParam()) {
        case WinPanelExit::Continue: panel->ContinueClick(); break;
        case WinPanelExit::Dimmer: UIManager::Inst()->OnCloseBgMask(); break;
        case WinPanelExit::BackKey: UIManager::Inst()->Back(); break;
    }
    // Both conditions are needed: the scene may already be active before its screen is open.
    for (int i = 0; i < 600 && !(Home() && GetEngine().ActiveSceneName() == SceneName::HomeScene); ++i)
        StepFrames(1);
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::HomeScene);
    EXPECT_NE(Home(), nullptr) << "the home screen shows";
}

INSTANTIATE_TEST_SUITE_P(Ways, WinPanelExitTest,
                         ::testing::Values(WinPanelExit::Continue, WinPanelExit::Dimmer, WinPanelExit::BackKey));

TEST_F(HomeEntryTest, AWinReturnsHomeWhereStarsAndParkedGoodsLandAndTheNextLevelsButtonStartsIt) {
    const int coin = Table::GoodsId.Coin();
    const int hammer = 201;
    // The coins are parked in two portions with another item between them, so the check for 100
    // more coins below covers both 60 and 40.
    GameHelper::AddHomeGoods(coin, 60);
    GameHelper::AddHomeGoods(hammer, 1);
    GameHelper::AddHomeGoods(coin, 40);
    // Read after parking and before the entry: goods credited at parking time would already be in
    // this number, and the sums below would fail.
    const int coinsBefore = user()->Coins();
    const int hammersBefore = user()->GetGoodsCount(hammer);
    // Starting from 5 rather than 0 shows that the won stars are added to the stored ones and do
    // not replace them.
    stored()->CurStar(5);

    ASSERT_TRUE(EnterLevel(1));
    ASSERT_EQ(PlayOut(), ScriptedPlayer::Outcome::Won);
    // Taken before the three seconds below, in which the session ends.
    const int won = Session()->GetStarCount();
    ASSERT_GT(won, 0);
    StepFrames(3 * 60);
    GoHome();
    ASSERT_NE(Page(), nullptr);

    // Input is held while the stars come in.
    StepFrames(30);
    EXPECT_FALSE(Home()->_canvasGroup->BlocksPointer());
    EXPECT_FALSE(Page()->startBtn->Interactable());
    engine::Node* flying = Page()->GetNode()->FindChild("GetStarAnim");
    ASSERT_NE(flying, nullptr) << "the stars fly from the start button";
    // With two stars won, star1 and star2 are active and star3 is hidden.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(flying->FindChild("star" + std::to_string(i))->ActiveSelf(), i <= won) << "star" << i;
    EXPECT_EQ(stored()->CurStar(), 5) << "counted when they land";

    ASSERT_TRUE(UntilEntryEnds());
    StepFrames(60);  // the last coins' flight
    EXPECT_EQ(stored()->CurStar(), 5 + won);
    // The level's stars are used up by the entry; left standing, they would be counted again on
    // the next visit.
    EXPECT_EQ(LevelHelper::Inst()->LevelStar, 0);
    EXPECT_EQ(StarChest(), Count(5 + won));
    EXPECT_EQ(user()->Coins(), coinsBefore + 100);
    EXPECT_EQ(TopBarCoins(), std::to_string(user()->Coins())) << "the top bar shows the profile's coins";
    EXPECT_EQ(user()->GetGoodsCount(hammer), hammersBefore + 1);
    EXPECT_TRUE(GameHelper::Inst()->addGoodsAtHome.empty());
    EXPECT_EQ(Page()->GetNode()->FindChild("GetStarAnim"), nullptr);
    EXPECT_EQ(Page()->levelText->Text(), "Level 2");
    EXPECT_TRUE(Home()->_canvasGroup->BlocksPointer());
    ASSERT_TRUE(Page()->startBtn->Interactable());

    // Going through the button's own click event also covers its connection to the start panel.
    Page()->startBtn->Clicked().Invoke();
    auto* start = dynamic_cast<GameStartPanel*>(UIManager::Inst()->GetUI(GameStartPanel::kPath));
    ASSERT_NE(start, nullptr);
    StepFrames(30);
    start->PlayGameClick();
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(Session()->level(), 2);
}

TEST_F(HomeEntryTest, TheLevelsStarsJoinTheChestOnlyBelowItsCost) {
    const int cost = Table::GameConst.star_box_cost();
    struct Case {
        int curStar, levelStar, after;
    };
    // The chest is compared with its cost before the stars are added, not after. From cost - 1,
    // two stars therefore bring it to cost + 1, while a chest already at its cost takes none. The
    // level's stars are cleared in either case, and a visit with no stars leaves 4 at 4.
    for (const Case c : {Case{0, 3, 3}, Case{cost - 1, 2, cost + 1}, Case{cost, 2, cost}, Case{4, 0, 4}}) {
        stored()->CurStar(c.curStar);
        LevelHelper::Inst()->LevelStar = c.levelStar;
        GoHome();
        ASSERT_TRUE(UntilEntryEnds()) << c.curStar << "+" << c.levelStar;
        EXPECT_EQ(stored()->CurStar(), c.after) << c.curStar << "+" << c.levelStar;
        EXPECT_EQ(LevelHelper::Inst()->LevelStar, 0);
        EXPECT_EQ(StarChest(), Count(c.after));
    }
}

TEST_F(HomeEntryTest, QueuedPopUpsWaitForTheEntryThenShowOneAtATimeLowestPriorityFirst) {
    const std::vector<std::string> order = {
        UIHome2::kNoMoreLevelsPath,                                   // 100
        "Match3Submodule/Export/publicPanel/GameLifeSimplePanel",     // 200
        "Prefab/UI/UIAnnouncement",                                   // 330
    };
    LevelHelper::Inst()->LevelStar = 2;  // a longer entry
    PopStackManager* pops = PopStackManager::Inst();
    // Pushed as 330, 100, 200, so neither the order of pushing nor its reverse would pass for the
    // order of priority.
    pops->Push(order[2], PopPriority::UILoginReward);
    pops->Push(order[0], PopPriority::ContinueWinPanel);
    pops->Push(order[1], PopPriority::UIPersonalStarRaceInvitePanel);
    GoHome();
    UIManager* ui = UIManager::Inst();
    // Far enough in for a pop-up to have opened if the queue did not wait, yet still within the
    // entry that the two stars make longer.
    StepFrames(40);
    for (const auto& path : order) EXPECT_EQ(ui->GetUI(path), nullptr) << path << " during the entry";
    ASSERT_TRUE(UntilEntryEnds());
    for (size_t shown = 0; shown < order.size(); ++shown) {
        StepFrames(30);
        // Checks the open panel and the absence of the others together: while the second shows,
        // the first must be gone and the third must not have come.
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(ui->GetUI(order[i]) != nullptr, i == shown) << order[i] << " while #" << shown << " shows";
        ASSERT_NE(ui->GetUI(order[shown]), nullptr);
        // Closing the current pop-up makes room for the next, which has 30 frames to appear at the
        // start of the next round.
        ui->CloseUI(order[shown], nullptr, true);
    }
    StepFrames(30);
    EXPECT_TRUE(pops->PopStack.empty());
    for (const auto& path : order) EXPECT_EQ(ui->GetUI(path), nullptr);
}

TEST_F(HomeEntryTest, TheTutorialRewardOfALevelIsQueuedOnceAtItsPriority) {
    // The level comes from the table's first row, so a reward is certain to exist for it.
    const int level = Table::TutorialReward.GetAll().front()->Id;
    user()->Level(level);
    stored()->TutorialRewardLevel(0);
    GoHome();
    // Between the queueing and the release of the queue.
    std::vector<int> seen;
    // The queue is looked at before every single frame, since the entry may release the reward
    // soon after adding it. The first sighting is kept, so the list ends with one priority, or
    // empty if the reward was never queued.
    for (int i = 0; i < 120 && Home()->InEntrySequence(); ++i) {
        for (const auto& pop : PopStackManager::Inst()->PopStack)
            if (pop.UIName == UIHome::kGainGoodsPanelPath && seen.empty()) seen.push_back(pop.popIndex);
        StepFrames(1);
    }
    EXPECT_EQ(seen, std::vector<int>{static_cast<int>(PopPriority::UIGainGoodsPanel)});
    EXPECT_EQ(stored()->TutorialRewardLevel(), level);

    // Removes what the first visit left, so a reward found after the second visit could have come
    // from that visit alone. The stored reward level stays as it is and is what keeps the reward
    // from being queued again.
    PopStackManager::Inst()->Clear();
    GoHome();
    ASSERT_TRUE(UntilEntryEnds());
    StepFrames(2);
    for (const auto& pop : PopStackManager::Inst()->PopStack) EXPECT_NE(pop.UIName, UIHome::kGainGoodsPanelPath);
}

TEST_F(HomeEntryTest, TheStartButtonWearsTheCrownOfTheStreakStep) {
    const int top = Table::GameConst.continuedWin_maxBouns();
    struct Case {
        int streak;
        bool shown;
        int step;
    };
    // Streak 0 hides the crown, streak 1 shows step 1, and a streak two above the maximum still
    // shows the maximum's picture.
    for (const Case c : {Case{0, false, 0}, Case{1, true, 1}, Case{top + 2, true, top}}) {
        user()->ContinuedWinCount(c.streak);
        GoHome();
        ASSERT_TRUE(UntilEntryEnds());
        const auto& crown = Page()->crown_image;
        ASSERT_TRUE(crown);
        EXPECT_EQ(crown->GetNode()->ActiveSelf(), c.shown) << c.streak;
        if (c.shown) {
            EXPECT_EQ(crown->SpritePath(), UIHome2::kCrownAtlas + "/active_crown" + std::to_string(c.step));
        }
    }
}

TEST_F(HomeEntryTest, TheRateUsPanelIsOfferedOnlyAtItsLevelAndMarkedAsGiven) {
    const int at = Table::GameConst.popRateUsLevel();
    struct Case {
        int level;
        bool given;
    };
    // The level that sets the mark comes last. The mark is not reset between the cases, so an
    // earlier position would spoil the checks that expect it unset.
    for (const Case c : {Case{at - 1, false}, Case{at + 1, false}, Case{at, true}}) {
        user()->Level(c.level);
        GoHome();
        ASSERT_TRUE(UntilEntryEnds());
        EXPECT_EQ(stored()->HasGive5Star(), c.given) << "level " << c.level;
    }
}

TEST_F(HomeEntryTest, AfterARiseTheCrownPopsOnceAnimatedThenTheCalendarFollows) {
    testsupport::QuietHomePopUps({testsupport::HomePopUp::Crown, testsupport::HomePopUp::LoginCalendar});
    user()->Level(Table::GameConst.continuedWin_unlockLevel());
    // Together with the old value of 1 below, this makes a rise. The crown needs the difference,
    // not just a streak.
    user()->ContinuedWinCount(2);
    LevelHelper::Inst()->oldContinuedWin = 1;  // the last level raised the streak from 1 to 2
    GoHome();
    ASSERT_TRUE(UntilEntryEnds());
    StepFrames(2);
    auto* crown = dynamic_cast<ContinueWinPanel*>(UIManager::Inst()->GetUI(ContinueWinPanel::kPath));
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(UIManager::Inst()->GetUI(UILoginReward::kPath), nullptr) << "the calendar waits behind the crown";
    // The bar starts at the fill of the old streak, 0.3, and has moved to 0.65 for the new one 70
    // frames later.
    EXPECT_FLOAT_EQ(crown->progressBar->FillAmount(), 0.3f);
    StepFrames(70);
    EXPECT_NEAR(crown->progressBar->FillAmount(), 0.65f, 1e-4);
    crown->Close(false);
    StepFrames(2);
    auto* calendar = UIManager::Inst()->GetUI(UILoginReward::kPath);
    ASSERT_NE(calendar, nullptr) << "queued once per run from level 3";
    calendar->Close(false);
    StepFrames(2);

    // Neither the streak nor the level is touched before this second visit, so a panel showing
    // again would mean its trigger had not been used up.
    GoHome();
    ASSERT_TRUE(UntilEntryEnds());
    StepFrames(2);
    EXPECT_EQ(UIManager::Inst()->GetUI(ContinueWinPanel::kPath), nullptr) << "once per rise";
    EXPECT_EQ(UIManager::Inst()->GetUI(UILoginReward::kPath), nullptr) << "once per run";
}

}  // namespace
}  // namespace playtest
