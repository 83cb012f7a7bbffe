/*
 * Plays the home page's level chest and star chest against small reward tables and checks what
 * they show, pay and store. A test writes the stored fields and the player's level, loads the home
 * scene, waits out its entry sequence and then reads the chest controllers or taps their buttons.
 * A tap leads either to reward cards, which are collected, or to a tip panel, which is read and
 * closed. The profile, the tables and the preferences are shared state, so they must be set before
 * the page is entered.
 */
#include <gtest/gtest.h>

#include <string>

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
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/CheastOpenTipPanel.h"
#include "home/UIHome.h"
#include "home/UIHome2.h"
#include "screens/GameRewardCardPanel.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"
#include "support/HomeQuiet.h"

namespace playtest {
namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableLevelReward;
using Framework::Tables::TableStarReward;
using LevelStatus = CheastLevelController::CheastStatus;
using StarStatus = CheastStarController::CheastStatus;

template <class T>
void UseRows(const std::string& text) {
    // Clear comes first so that rows from an earlier load do not mix with these.
    T::Clear();
    T::Init(text);
    T::Inited = true;
}

// Rewards are "goods:count" pairs split by commas: collecting row 2 pays 200 coins and one of
// goods 101. Level is both the level that opens the row and the value stored once it is collected.
const char* const kLevelRows = R"([{"Id": 1, "Level": 5, "Rewards": "1:100"},
                                   {"Id": 2, "Level": 10, "Rewards": "1:200,101:1"},
                                   {"Id": 3, "Level": 20, "Rewards": "1:300"}])";
// The bands meet at 10, and the top is exclusive: level 9 falls in band 1, level 10 in band 2, and
// level 30 in none.
const char* const kStarBands = R"([{"Id": 1, "LevelBottom": 1, "LevelTop": 10, "Rewards": "1:50"},
                                   {"Id": 2, "LevelBottom": 10, "LevelTop": 30, "Rewards": "1:70,102:1"}])";

// The chests on the home page the game enters, with small tables of their own.
class HomeChestsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        UseHomeScene();
        UseRows<TableLevelReward>(kLevelRows);
        UseRows<TableStarReward>(kStarBands);
        Table::GameConst.star_box_cost(30);
        // The level chest's introduction has its own test.
        engine::Prefs::SetInt(CheastLevelController::kTutorialKey, 1);
        // The introduction named here can still show once its key is deleted, as the last test
        // needs; in the other tests the key set above holds it back.
        testsupport::QuietHomePopUps({testsupport::HomePopUp::LevelChestIntro});
    }
    // These accessors look their object up on each call, because GoHome loads the scene again and
    // ReloadProfile reads the profile again. Keep no pointer from them across either call.
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    UIHome* Home() { return dynamic_cast<UIHome*>(UIManager::Inst()->GetUI(UIHome::kPath)); }
    // Null while home is not up, so the chest accessors below can be polled during loading.
    UIHome2* Page() { return Home() ? Home()->home2.Get() : nullptr; }
    CheastLevelController* LevelChest() { return Page() ? Page()->cheastLevelController.Get() : nullptr; }
    CheastStarController* StarChest() { return Page() ? Page()->cheastStarController.Get() : nullptr; }
    // Home, with the entry sequence over.
    bool GoHome() {
        SceneLoadManager::Inst()->LoadScene(SceneName::HomeScene);
        // Waits for the sequence to begin before waiting for its end. Before it begins
        // InEntrySequence is also false, so a single wait for the end would pass at once. Each
        // wait gives up after 600 frames.
        for (int i = 0; i < 600 && !(Home() && Home()->InEntrySequence()); ++i) StepFrames(1);
        if (!Home() || !Home()->InEntrySequence()) return false;
        for (int i = 0; i < 600 && Home()->InEntrySequence(); ++i) StepFrames(1);
        StepFrames(30);
        // False if the sequence outlasted its 600 frames or a chest is missing, so after
        // ASSERT_TRUE(GoHome()) both chests can be used without null checks.
        return !Home()->InEntrySequence() && LevelChest() && StarChest();
    }
    template <class T>
    static T* Open(const std::string& path) {
        BaseUI* ui = UIManager::Inst()->GetUI(path);
        // A panel that is still closing counts as not open, so a null result does not mean that
        // the panel is already destroyed.
        return ui && !ui->IsCloseing() ? dynamic_cast<T*>(ui) : nullptr;
    }
    // Taps the chest's own button, as the player does.
    void Tap(engine::Component* chest) {
        // Invokes the button directly, without hit testing, so a tap gets through even where an
        // overlay covers the chest. The frames after it let the panel open.
        chest->GetNode()->GetComponent<engine::ui::Button>()->Invoke();
        StepFrames(30);
    }
    // Collects the open reward cards.
    bool Collect() {
        auto* cards = Open<GameRewardCardPanel>(GameRewardCardPanel::kPath);
        if (!cards) return false;
        cards->CollectClick();
        StepFrames(60);
        // True only if cards were open and have closed; a tap that opened nothing gives false
        // above.
        return Open<GameRewardCardPanel>(GameRewardCardPanel::kPath) == nullptr;
    }
    // The open tip panel's description, and whether it shows the level chest's picture.
    std::pair<std::string, bool> Tip() {
        auto* tip = Open<CheastOpenTipPanel>(CheastOpenTipPanel::kPath);
        // A text no real tip has, so a missing panel fails the caller's comparison with a readable
        // message.
        if (!tip) return {"<no tip panel>", false};
        EXPECT_EQ(tip->titleText->Text().empty(), false);
        EXPECT_EQ(tip->continueText->Text(), "Continue");
        // Exactly one of the two pictures shows, so tipImage alone tells the level chest (true)
        // from the star chest (false).
        EXPECT_NE(tip->tipImage->ActiveSelf(), tip->tipImage1->ActiveSelf());
        // Copied before the button is invoked, as that closes the panel.
        std::pair<std::string, bool> seen{tip->descriptionText->Text(), tip->tipImage->ActiveSelf()};
        tip->continueButton->Invoke();
        StepFrames(30);
        EXPECT_EQ(Open<CheastOpenTipPanel>(CheastOpenTipPanel::kPath), nullptr) << "continue closes the tip";
        return seen;
    }
    // Reads the saved profile back, as the next run does.
    void ReloadProfile() {
        StepFrames(1, 3.0);  // the profile is saved two seconds after a change
        // The flag is dropped so that Init meets a storage that is not yet set up, as at start-up.
        StorageManager::Inst()->SetInitedForTest(false);
        StorageManager::Inst()->Init();
    }
};

TEST_F(HomeChestsTest, EachChestShowsTheStateOfItsTableAndStoredField) {
    // gained is the stored level of the last collected row, and target is the first row above it.
    // With gained 7 the target is 10, which level 9 does not reach; with gained 0, level 5 reaches
    // row 5, as equality is enough.
    struct LevelCase {
        int gained, level;
        LevelStatus status;
        int target;
    };
    // Rows at 5, 10 and 20.
    const LevelCase levelCases[] = {
        {0, 12, LevelStatus::Reach, 5},    {5, 12, LevelStatus::Reach, 10}, {10, 12, LevelStatus::NotReach, 20},
        {0, 4, LevelStatus::NotReach, 5},  {0, 5, LevelStatus::Reach, 5},   {20, 12, LevelStatus::Waiting, 0},
        {7, 9, LevelStatus::NotReach, 10},
    };
    for (const LevelCase& c : levelCases) {
        SCOPED_TRACE("gained " + std::to_string(c.gained) + ", level " + std::to_string(c.level));
        stored()->LevelBox_GainLevel(c.gained);
        user()->Level(c.level);
        // The fields are written first and the page entered afterwards, so each case checks the
        // state the chest works out on entry.
        ASSERT_TRUE(GoHome());
        CheastLevelController* chest = LevelChest();
        EXPECT_EQ(chest->cheastStatus, c.status);
        // Past the last row there is no reward, so there is no target or label to compare; the 0
        // in the table is only a filler.
        if (c.status == LevelStatus::Waiting) {
            EXPECT_EQ(chest->levelReward, nullptr);
            continue;
        }
        EXPECT_EQ(chest->targetLevel, c.target);
        EXPECT_EQ(chest->levelTxt->Text(), "Level " + std::to_string(c.target));
        EXPECT_EQ(chest->openBtn->ActiveSelf(), c.status == LevelStatus::Reach);
        EXPECT_EQ(chest->closeBtn->ActiveSelf(), c.status == LevelStatus::NotReach);
        EXPECT_EQ(chest->ReachText->Text(), "Reach");
        EXPECT_EQ(chest->TitleText->Text(), "Level Chest");
    }

    // band is the Id of the expected row, 0 when the chest waits. A fill of -1 means that the bar
    // is not checked; otherwise it is stars over cost, as in 12 / 30 = 0.4.
    struct StarCase {
        int cost, curStar, level;
        StarStatus status;
        int band;
        float fill;
    };
    // Bands with tops 10 and 30.
    const StarCase starCases[] = {
        {30, 35, 10, StarStatus::Reach, 2, -1},   {30, 30, 3, StarStatus::Reach, 1, -1},
        {30, 12, 9, StarStatus::NotReach, 1, 0.4f}, {30, 0, 29, StarStatus::NotReach, 2, 0.f},
        {30, 40, 30, StarStatus::Waiting, 0, -1},
        // A missing cost would open the chest for nothing, over and over.
        {0, 5, 3, StarStatus::Waiting, 0, -1},
    };
    // Every level row is collected, so the level chest waits in all the star cases.
    stored()->LevelBox_GainLevel(20);
    for (const StarCase& c : starCases) {
        SCOPED_TRACE("cost " + std::to_string(c.cost) + ", stars " + std::to_string(c.curStar) + ", level " +
                     std::to_string(c.level));
        Table::GameConst.star_box_cost(c.cost);
        stored()->CurStar(c.curStar);
        user()->Level(c.level);
        ASSERT_TRUE(GoHome());
        CheastStarController* chest = StarChest();
        EXPECT_EQ(chest->cheastStatus, c.status);
        // The row is not checked here: the case with cost 0 waits although level 3 lies in band 1.
        if (c.status == StarStatus::Waiting) continue;
        ASSERT_NE(chest->starReward, nullptr);
        EXPECT_EQ(chest->starReward->Id, c.band);
        EXPECT_EQ(chest->tipTxt->Text(), std::to_string(c.curStar) + "/" + std::to_string(c.cost));
        EXPECT_EQ(chest->openBtn->ActiveSelf(), c.status == StarStatus::Reach);
        EXPECT_EQ(chest->closeBtn->ActiveSelf(), c.status == StarStatus::NotReach);
        if (c.fill >= 0) {
            EXPECT_FLOAT_EQ(chest->progressbar->FillAmount(), c.fill);
        }
        EXPECT_EQ(chest->starChest->Text(), "Star Chest");
    }
}

TEST_F(HomeChestsTest, TheLevelChestPaysEachRowOnceAlsoAcrossAReloadThenExplainsItself) {
    // Level 12 reaches the rows at 5 and 10 but not 20, so two collections must succeed and a
    // third tap must only explain.
    stored()->LevelBox_GainLevel(0);
    user()->Level(12);
    ASSERT_TRUE(GoHome());
    const int coins = user()->Coins();
    const int rockets = user()->GetGoodsCount(101);

    Tap(LevelChest());
    ASSERT_TRUE(Collect());
    // The stored field moves to the level of the row just paid, 5, and not to the player's level,
    // 12, which would skip the row at 10.
    EXPECT_EQ(stored()->LevelBox_GainLevel(), 5);
    EXPECT_EQ(user()->Coins(), coins + 100);
    EXPECT_EQ(LevelChest()->targetLevel, 10) << "the page shows the next row once the cards close";
    EXPECT_EQ(LevelChest()->cheastStatus, LevelStatus::Reach);

    ReloadProfile();
    ASSERT_TRUE(GoHome());
    EXPECT_EQ(stored()->LevelBox_GainLevel(), 5);
    EXPECT_EQ(user()->Coins(), coins + 100);
    EXPECT_EQ(LevelChest()->targetLevel, 10) << "the collected row is not offered again";

    Tap(LevelChest());
    ASSERT_TRUE(Collect());
    EXPECT_EQ(stored()->LevelBox_GainLevel(), 10);
    // Both rows together: 100 + 200. The reload in between has neither lost the first payment nor
    // repeated it.
    EXPECT_EQ(user()->Coins(), coins + 300);
    EXPECT_EQ(user()->GetGoodsCount(101), rockets + 1);
    EXPECT_EQ(LevelChest()->cheastStatus, LevelStatus::NotReach);
    EXPECT_EQ(LevelChest()->levelTxt->Text(), "Level 20");

    Tap(LevelChest());
    EXPECT_EQ(Open<GameRewardCardPanel>(GameRewardCardPanel::kPath), nullptr);
    EXPECT_EQ(Tip(), (std::pair<std::string, bool>{"Reach level 20 to open the level chest.", true}));

    // Stands for having collected the last row. The tap still opens a tip, with the waiting text,
    // and pays nothing.
    stored()->LevelBox_GainLevel(20);
    ASSERT_TRUE(GoHome());
    Tap(LevelChest());
    EXPECT_EQ(Tip(), (std::pair<std::string, bool>{"waiting", true}));
    EXPECT_EQ(user()->Coins(), coins + 300);
}

TEST_F(HomeChestsTest, TheStarChestTakesItsCostOnceAndExplainsItselfBelowIt) {
    // Keeps the level chest waiting, so that the coins counted below come from the star chest
    // alone.
    stored()->LevelBox_GainLevel(20);
    stored()->CurStar(35);
    user()->Level(10);
    ASSERT_TRUE(GoHome());
    const int coins = user()->Coins();
    const int bombs = user()->GetGoodsCount(102);

    Tap(StarChest());
    ASSERT_TRUE(Collect());
    // The cost is subtracted and the rest kept: 35 - 30 = 5. Level 10 falls in band 2, which pays
    // 70 coins and one of goods 102.
    EXPECT_EQ(stored()->CurStar(), 5);
    EXPECT_EQ(user()->Coins(), coins + 70);
    EXPECT_EQ(user()->GetGoodsCount(102), bombs + 1);
    EXPECT_EQ(StarChest()->cheastStatus, StarStatus::NotReach);
    EXPECT_EQ(StarChest()->tipTxt->Text(), "5/30");

    ReloadProfile();
    ASSERT_TRUE(GoHome());
    EXPECT_EQ(stored()->CurStar(), 5);
    Tap(StarChest());
    EXPECT_EQ(Open<GameRewardCardPanel>(GameRewardCardPanel::kPath), nullptr);
    EXPECT_EQ(Tip(), (std::pair<std::string, bool>{"Collect 30 stars to open the star chest.", false}));
    EXPECT_EQ(user()->Coins(), coins + 70);

    // Level 30 is above every band, so the chest waits; the tip no longer asks for stars although
    // 5 is still below the cost.
    user()->Level(30);
    ASSERT_TRUE(GoHome());
    Tap(StarChest());
    EXPECT_EQ(Tip(), (std::pair<std::string, bool>{"waiting", false}));
}

TEST_F(HomeChestsTest, TheLevelChestIntroductionShowsOncePerInstallAndTheChestClosesIt) {
    // Undoes the key written in SetUp, so that the introduction counts as not yet seen.
    engine::Prefs::DeleteKey(CheastLevelController::kTutorialKey);
    stored()->LevelBox_GainLevel(0);
    // One level short of the first row at 5. The key must stay unset here, or the introduction
    // would be used up before the chest can open.
    user()->Level(4);
    ASSERT_TRUE(GoHome());
    EXPECT_EQ(engine::Prefs::GetInt(CheastLevelController::kTutorialKey), 0) << "not before the chest can open";
    EXPECT_EQ(Open<UITutorialPanel>(UITutorialPanel::kPath), nullptr);

    user()->Level(5);
    ASSERT_TRUE(GoHome());
    EXPECT_EQ(engine::Prefs::GetInt(CheastLevelController::kTutorialKey), 1);
    // Held as a Ref and tested again after the tap, since the panel may be gone once it has
    // closed.
    engine::Ref<UITutorialPanel> overlay(Open<UITutorialPanel>(UITutorialPanel::kPath));
    ASSERT_TRUE(overlay) << "released with the pop-up queue";
    EXPECT_TRUE(LevelChest()->tutorialShown);
    ASSERT_TRUE(overlay->_uiTutorial);
    EXPECT_EQ(overlay->_uiTutorial->Id, CheastLevelController::kTutorialRow);
    EXPECT_TRUE(overlay->rect->ActiveSelf());
    EXPECT_TRUE(overlay->arrow1->ActiveSelf());
    // The chest sits in the overlay's hole.
    engine::Vec2 center, size;
    ASSERT_TRUE(overlay->TargetBox(LevelChest()->GetNode(), center, size));
    // The group does not take a point at the chest's centre, so a real touch there passes through
    // to the chest. This needs its own check because Tap skips hit testing.
    EXPECT_FALSE(overlay->holeCanvasGroup->TakesLocalPoint(center));

    Tap(LevelChest());
    EXPECT_EQ(Open<UITutorialPanel>(UITutorialPanel::kPath), nullptr);
    EXPECT_FALSE(LevelChest()->tutorialShown);
    if (overlay) {
        EXPECT_EQ(overlay->continueBtn->Clicked().Count(), 0u) << "the shared overlay keeps no listener of the chest";
    }
    ASSERT_TRUE(Collect()) << "the tap also opens the chest";

    // The row at 5 can be collected again, as on the first showing, so the saved key is the only
    // thing that keeps the introduction away.
    stored()->LevelBox_GainLevel(0);
    ASSERT_TRUE(GoHome());
    EXPECT_EQ(LevelChest()->cheastStatus, LevelStatus::Reach);
    EXPECT_EQ(Open<UITutorialPanel>(UITutorialPanel::kPath), nullptr);
    // An introduction still waiting in the queue would not be found by Open, so the queue is
    // searched too.
    for (const auto& pop : PopStackManager::Inst()->PopStack) EXPECT_NE(pop.UIName, UITutorialPanel::kPath);
}

}  // namespace
}  // namespace playtest
