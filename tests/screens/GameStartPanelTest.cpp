/*
 * Opens the pre-level start panel over a home scene and checks it against the player's stored
 * data: texts, booster slots, play and video buttons, win streak, gift and tutorial. A test writes
 * the level, energy, goods or streak first and opens the panel afterwards, because the panel is
 * checked against what was stored at that moment. Nothing advances on its own, so frames are
 * stepped by hand after an opening, click or close before the result is read. The user data and
 * LevelHelper are shared singletons that keep their values between openings, which is why the
 * table-driven tests write all of a case's inputs again before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/UIRoot.h"
#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/AdManager.h"
#include "data/ChangedDataInLevel.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "home/UIHome2.h"
#include "level/LevelHelper.h"
#include "level/LevelPanels.h"
#include "level/LevelsManager.h"
#include "screens/FrontBoosterItem.h"
#include "screens/GameStartPanel.h"
#include "screens/UITutorialPanel.h"
#include "sdk/AdNetwork.h"
#include "tables/Table.h"
#include "tables/TableUITutorial.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using sdk::ads::AdNetwork;

// Goods ids in the order the panel lists its slots. The video prize is expected to cycle in the
// same order.
constexpr int kRocket = 101, kBomb = 102, kRainbow = 103;

std::string Text(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// Asks for activity in the hierarchy, so a node under a hidden parent counts as not shown. A path
// that finds nothing also gives false, exactly like a hidden node.
bool Shown(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
}

// Returns void because the ASSERT macros need it. A missing button ends only this helper and
// records a fatal failure; the calling test runs on.
void Click(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Invoke();
}

// The start panel opened from the home scene with the game's scene loader, as between levels.
class GameStartPanelTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The scenes get empty builders, so loading them creates nothing. The UI root and the
        // scene loader are therefore added by hand below, after the home scene is active.
        GetEngine().RegisterScene(SceneName::HomeScene, [] {});
        GetEngine().RegisterScene(SceneName::IntermediaScene, [] {});
        GetEngine().LoadScene(SceneName::HomeScene);
        BuildUIRoot();
        engine::Node::Create("Services")->AddComponent<SceneLoadManager>();
        StepFrames(2);
        AdManager::Instance().Init();
        // With no video available the ordinary play button is the one shown. Tests of the video
        // offer switch this on before they open the panel.
        AdNetwork::SetAvailable(false);
        user()->Level(2);
        // Five lives are the base for the energy checks: a started level leaves 4, and winning it
        // brings back 5.
        user()->Energy(5);
    }
    // Both values are static or global and outlive a test. The dialog hook may hold a lambda that
    // refers to a local vector of the finished test, so it must be cleared before another panel
    // can call it.
    void TearDown() override {
        GameStartPanel::showTutorialDialog = nullptr;
        GameConfig::Inst()->giveContinueWinBonus = true;
        PlayTest::TearDown();
    }
    static UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // Gives direct access to the saved count of video plays, which the tests read and write under
    // the current date key.
    static Framework::Storage::StorageUserInfo* stored() {
        return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    }
    // A panel that is still closing counts as gone, so null means that no start panel is open for
    // use, even if the manager still knows one.
    static GameStartPanel* Panel() {
        BaseUI* ui = UIManager::Inst()->GetUI(GameStartPanel::kPath);
        return ui && !ui->IsCloseing() ? dynamic_cast<GameStartPanel*>(ui) : nullptr;
    }
    // The start type travels as std::any, which can only be read back as exactly the type put in,
    // so pass the enum and not an integer. The two frames let the panel settle, yet are too few
    // for the level gift, which one test relies on.
    GameStartPanel* Open(GameStartPanel::GameStartType type = GameStartPanel::GameStartType::Start) {
        auto* panel = dynamic_cast<GameStartPanel*>(
            UIManager::Inst()->ShowUI(GameStartPanel::kPath, false, {std::any(type)}));
        StepFrames(2);
        return panel;
    }
    // Empty entries are skipped, and null means that no slot carries the id. The pointer is
    // borrowed from the panel's list, so don't keep it past the panel's closing.
    static FrontBoosterItem* Slot(GameStartPanel* panel, int goodsId) {
        for (auto& item : panel->itemList)
            if (item && item->goodsId == goodsId) return item.Get();
        return nullptr;
    }
};

// The plain case: a start with no streak, no video and no retry, so the optional groups are all
// expected hidden.
TEST_F(GameStartPanelTest, OpensWithTheLevelTextsAndOneSlotPerPreLevelBooster) {
    user()->Level(4);
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "root/content1/BaseBoard/TextLayout/TitleText"), "Level");
    EXPECT_EQ(Text(panel, "root/content1/BaseBoard/TextLayout/LevelText"), "4");
    EXPECT_EQ(Text(panel, "root/content1/PlayContainer/SelectText"), "Select boosters:");
    EXPECT_EQ(Text(panel, "root/content1/PlayButton/GreenImage/PlayText"), "Play");
    EXPECT_EQ(Text(panel, "content2/fbLoginButton/Text"), "More friends");
    EXPECT_TRUE(Shown(panel, "content2/fbLoginButton")) << "no social id yet";
    EXPECT_FALSE(Shown(panel, "root/content1/PlayContainer/TryAgain"));
    EXPECT_FALSE(Shown(panel, "root/content1/AddThreeButton"));
    EXPECT_FALSE(Shown(panel, "root/content1/PlayButton/GreenImage/AddThreeImage"));
    EXPECT_FALSE(Shown(panel, "root/content1/PlayButton/GreenImage/Crown_Image")) << "no win streak";
    EXPECT_EQ(panel->frontBoosterIDs, (std::vector<int>{kRocket, kBomb, kRainbow}));
    engine::Node* container = panel->GetNode()->Find("root/content1/PlayContainer/ItemContainer");
    ASSERT_NE(container, nullptr);
    // The count catches a surplus slot, and the lookup for each id below catches a missing one.
    EXPECT_EQ(container->Children().size(), 3u);
    for (int id : panel->frontBoosterIDs) EXPECT_NE(Slot(panel, id), nullptr) << id;

    Click(panel, "root/content1/BaseBoard/CloseButton");
    // The frames let the closing finish. They also give a wrongly requested scene change time to
    // show up before the scene name is checked.
    StepFrames(30);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::HomeScene) << "a start-mode close stays home";
}

TEST_F(GameStartPanelTest, TheLevelTitleAndNumberStandAsOneLineCentredOnThePanel) {
    // One-digit and two-digit numbers differ in width, so the line has to be centred again for
    // each; a fixed offset would fail for some of them.
    for (const int level : {1, 4, 10}) {
        user()->Level(level);
        GameStartPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        StepFrames(2);  // the line's layout
        auto box = [&](const char* path) {
            // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right
            // edges.
            const auto corners = engine::ui::Rect::Of(*panel->GetNode()->Find(path)).WorldCorners();
            return std::pair{corners[0].x, corners[2].x};
        };
        const auto [lineLeft, lineRight] = box("root/content1/BaseBoard/TextLayout");
        const auto [titleLeft, titleRight] = box("root/content1/BaseBoard/TextLayout/TitleText");
        const auto [numberLeft, numberRight] = box("root/content1/BaseBoard/TextLayout/LevelText");
        EXPECT_LT(titleRight, numberLeft) << "level " << level << ": the title, a gap, the number";
        // Takes title, gap and number as one span. With a title from 100 to 180 and a number from
        // 200 to 220 the middle is (100 + 220) / 2 = 160, and the line's own middle must lie
        // within 1 of that.
        EXPECT_NEAR((titleLeft + numberRight) / 2, (lineLeft + lineRight) / 2, 1.0f) << "level " << level;
        UIManager::Inst()->CloseUI(panel, nullptr, true);
        StepFrames(2);
    }
}

// Enters through the home's start rather than Open(), so it also proves that the home brings up
// this panel. Two rockets and one bomb are owned but only a rocket is chosen, which separates what
// is spent from what is merely available.
TEST_F(GameStartPanelTest, ChosenBoostersAreSpentAndPlacedWhenTheLevelStartsWithItsLife) {
    user()->Level(8);
    user()->SetGoodsCount(kRocket, 2);
    user()->SetGoodsCount(kBomb, 1);
    ASSERT_EQ(UIHome2::OnStartGame(), UIHome2::StartResult::StartPanel);
    GameStartPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    StepFrames(2);
    ASSERT_NE(Slot(panel, kRocket), nullptr);
    Slot(panel, kRocket)->OnClick();
    EXPECT_EQ(user()->GetGoodsCount(kRocket), 2) << "choosing spends nothing";

    Click(panel, "root/content1/PlayButton/GreenImage");
    // No frame passes between the two clicks, so the second lands before the scene can change. If
    // both counted, energy would drop from 5 to 3 instead of 4.
    Click(panel, "root/content1/PlayButton/GreenImage");  // a second quick tap
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::MatchScene);
    EXPECT_EQ(Session()->level(), 8);
    EXPECT_EQ(user()->Energy(), 4) << "one start, one life";
    EXPECT_EQ(user()->GetGoodsCount(kRocket), 1);
    EXPECT_EQ(user()->GetGoodsCount(kBomb), 1) << "a booster left unchosen stays";
    EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel()->PreLevelUsedGoods(), (std::map<int, int>{{kRocket, 1}}));
    // The choice has to be used up by the time the level waits for input. Ids left in this list
    // would still be there when the next level starts.
    EXPECT_TRUE(LevelHelper::Inst()->FrontBoosters.empty());
    EXPECT_EQ(LevelHelper::Inst()->retryCount, 0);
}

TEST_F(GameStartPanelTest, AWinFromThePanelGivesTheLifeBack) {
    // Replaces level 2 with a fixed board before the panel starts it. The goal is two reds, and
    // the tap at column 0, row 3 hits the red pair of the top row, so a single move wins.
    LevelsManager::Inst()->loadLevel(
        2, FixedLevel({"RRGG", "BBYY", "GGRR", "BBYY"}, 4, 7, Json::array({ColorGoal({{"Red", 2}})})).dump());
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->PlayGameClick();
    ASSERT_TRUE(StepUntilInput());
    EXPECT_EQ(user()->Energy(), 4);
    Tap(0, 3);
    // Runs until the win panel appears, for at most 3600 frames. The assertion after the loop
    // turns a timeout into a failure instead of an endless run.
    for (int i = 0; i < 60 * 60 && !UIManager::Inst()->GetUI(LevelPanels::kGameWinPanel); ++i) StepFrames(1);
    ASSERT_NE(UIManager::Inst()->GetUI(LevelPanels::kGameWinPanel), nullptr);
    EXPECT_EQ(user()->Energy(), 5);
    EXPECT_EQ(user()->Level(), 3);
}

// Follows one panel object through a refused start and a successful one. Play without lives opens
// the lives panel and leaves the scene and energy alone; after that panel closes, the same start
// panel must accept play again.
TEST_F(GameStartPanelTest, WithoutLivesThePlayOpensTheLivesPanelUntilThePanelIsBackOnTop) {
    user()->Energy(0);
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The raw pointer is used again after another panel has opened and closed, so this reference
    // is checked first to show that the object is still there.
    engine::Ref<GameStartPanel> keep(panel);
    panel->PlayGameClick();
    StepFrames(30);
    BaseUI* lives = UIManager::Inst()->GetUI(GameStartPanel::kLifePanelPath);
    ASSERT_NE(lives, nullptr);
    // Play clears this flag, and it must be true again once the lives panel is gone. If it stayed
    // false, the second press could not be expected to start the level.
    EXPECT_FALSE(panel->valid);
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::HomeScene);
    EXPECT_EQ(user()->Energy(), 0) << "nothing is spent";

    user()->Energy(1);  // a life bought on the lives panel
    UIManager::Inst()->CloseUI(lives, nullptr, true);
    StepFrames(2);
    ASSERT_TRUE(keep);
    EXPECT_TRUE(panel->valid) << "active again";
    panel->PlayGameClick();
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::MatchScene);
    EXPECT_EQ(user()->Energy(), 0);
}

TEST_F(GameStartPanelTest, RetryShowsTheTryAgainGroupAndItsCloseGoesHome) {
    // The retry is opened from inside a level, so closing it has a scene to leave. Opened over the
    // home scene, the final check would pass without any scene change.
    ASSERT_TRUE(EnterLevel(2));
    // Read before the opening, so the later comparison shows that opening alone changes nothing,
    // whatever value entering the level left behind.
    const int retries = LevelHelper::Inst()->retryCount;
    GameStartPanel* panel = Open(GameStartPanel::GameStartType::Retry);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel, "root/content1/PlayContainer/TryAgain"));
    EXPECT_EQ(Text(panel, "root/content1/PlayContainer/TryAgain/TipFailedText"), "Level failed!");
    EXPECT_EQ(Text(panel, "root/content1/PlayButton/GreenImage/PlayText"), "Retry");
    EXPECT_EQ(LevelHelper::Inst()->retryCount, retries) << "opening counts nothing";

    Click(panel, "root/content1/BaseBoard/CloseButton");
    // Going home takes an unstated number of frames, so the loop stops at the first frame in the
    // home scene or after 600. The check below reports the timeout.
    for (int i = 0; i < 600 && GetEngine().ActiveSceneName() != SceneName::HomeScene; ++i) StepFrames(1);
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::HomeScene);
    EXPECT_EQ(Panel(), nullptr);
}

// The crown and the boosters follow different rules. In these cases a streak alone shows the
// crown, while the boosters also need the unlock level and the bonus switch.
TEST_F(GameStartPanelTest, WinStreakBoostersFollowTheStreakStepsOnlyWhereTheCrownCounts) {
    struct Case {
        const char* what;
        int level, streak;
        bool bonus;
        std::vector<int> boosters;
        bool crown;
        std::string crownSprite;
    };
    // The levels are set relative to the table's unlock value, so the cases hold if that value
    // changes. The booster lists and sprite suffixes are fixed: a streak of 2 gives two rocket and
    // bomb pairs and suffix 2, while a streak of 9 is held at three pairs and suffix 3. A table
    // change to the steps has to be repeated here.
    const int unlock = Table::GameConst.continuedWin_unlockLevel();
    const int r = kRocket, b = kBomb;
    const Case cases[] = {
        {"no streak", unlock, 0, true, {}, false, ""},
        {"two wins", unlock, 2, true, {r, b, r, b}, true, GameStartPanel::kCrownSprite + "2"},
        {"capped at the step maximum", unlock + 1, 9, true, {r, b, r, b, r, b}, true, GameStartPanel::kCrownSprite + "3"},
        {"below the unlock level", unlock - 1, 2, true, {}, true, GameStartPanel::kCrownSprite + "2"},
        {"bonus switched off", unlock, 2, false, {}, true, GameStartPanel::kCrownSprite + "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user()->Level(c.level);
        user()->ContinuedWinCount(c.streak);
        GameConfig::Inst()->giveContinueWinBonus = c.bonus;
        // A stale entry shows that an opening replaces the list instead of adding to it. The cases
        // that earn nothing must end with an empty list, not with this rainbow.
        LevelHelper::Inst()->ContinuedWinBoosters = {kRainbow};  // left from an earlier opening
        GameStartPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(LevelHelper::Inst()->ContinuedWinBoosters, c.boosters);
        EXPECT_EQ(Shown(panel, "root/content1/PlayButton/GreenImage/Crown_Image"), c.crown);
        if (c.crown) {
            auto* crown = panel->GetNode()->Find("root/content1/PlayButton/GreenImage/Crown_Image")
                              ->GetComponent<engine::ui::Image>();
            EXPECT_EQ(crown->SpritePath(), c.crownSprite);
        }
        // Closed before the next case writes its values, so that each case checks an opening of
        // its own.
        UIManager::Inst()->CloseUI(panel, nullptr, true);
        StepFrames(2);
    }
}

// The first case meets all the conditions and each later one breaks a single condition, so a
// failure names the rule that was lost. Keep to one broken condition when adding a case.
TEST_F(GameStartPanelTest, TheVideoPlayIsOfferedOnlyWhenEveryConditionHolds) {
    const int unlock = Table::GameConst.adplay_unlockLevel();
    // The limit is tried from both sides. If the table allowed 3 plays a day, 2 already used would
    // still offer the video and 3 would not.
    const int perDay = Table::GameConst.adPlayCountOneDay();
    struct Case {
        const char* what;
        bool loaded;
        int lives, playsToday, streak, level;
        GameStartPanel::GameStartType type;
        bool offered;
    };
    using T = GameStartPanel::GameStartType;
    const Case cases[] = {
        {"all hold", true, 1, perDay - 1, 0, unlock, T::Start, true},
        {"no video loaded", false, 1, 0, 0, unlock, T::Start, false},
        {"no lives", true, 0, 0, 0, unlock, T::Start, false},
        {"today's plays used", true, 1, perDay, 0, unlock, T::Start, false},
        {"a win streak", true, 1, 0, 1, unlock, T::Start, false},
        {"below its level", true, 1, 0, 0, unlock - 1, T::Start, false},
        {"a retry", true, 1, 0, 0, unlock, T::Retry, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdNetwork::SetAvailable(c.loaded);
        user()->Energy(c.lives);
        user()->Level(c.level);
        user()->ContinuedWinCount(c.streak);
        // Stored under today's key and written in each case, so the count from the case before
        // cannot decide this one.
        stored()->DailyAdPlayCount().Item(SystemClock::DateKey(), c.playsToday);
        GameStartPanel* panel = Open(c.type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel, "root/content1/PlayButtonAds"), c.offered);
        // The two play buttons exclude each other. Checking both catches a panel that shows the
        // pair together or neither.
        EXPECT_EQ(Shown(panel, "root/content1/PlayButton"), !c.offered);
        UIManager::Inst()->CloseUI(panel, nullptr, true);
        StepFrames(2);
    }
}

// Runs the offer from start to end on one panel: the prize cycle, a video that fails, then one
// that pays out. The failure comes first because the reward starts the level and leaves the panel
// behind.
TEST_F(GameStartPanelTest, TheVideoPrizeCyclesAndItsRewardAddsOnePowerupAndPlays) {
    AdNetwork::SetAvailable(true);
    user()->Level(Table::GameConst.adplay_unlockLevel());
    stored()->DailyAdPlayCount().Item(SystemClock::DateKey(), 0);
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel, "root/content1/PlayButtonAds"));
    EXPECT_EQ(Text(panel, "root/content1/PlayButtonAds/AdsBtn/PlayText"), "Play");
    auto* prize = panel->GetNode()->Find("root/content1/PlayButtonAds/AdsBtn/iconBG/goods")
                      ->GetComponent<engine::ui::Image>();
    const std::string icons = "Match3Submodule/Export/Texture/public/goods_";
    std::vector<std::string> seen{prize->SpritePath()};
    // Samples are taken 2, 62, 122 and 182 frames after the opening, so the prize has to move on
    // once in each 60 frames. The fourth sample is the rocket again, which proves that the cycle
    // wraps.
    for (int second = 0; second < 3; ++second) {
        StepFrames(60);
        seen.push_back(prize->SpritePath());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{icons + "rocket", icons + "bomb", icons + "rainbow", icons + "rocket"}));

    // The outcome is scripted before the click that plays the video. A failed one must use up no
    // daily play and give no booster, and the same button must work again below.
    AdNetwork::Scripted().show = AdNetwork::ShowOutcome::ShowFailed;
    Click(panel, "root/content1/PlayButtonAds/AdsBtn");
    StepFrames(10);
    EXPECT_EQ(Panel(), panel) << "a failed video keeps the panel";
    EXPECT_EQ(stored()->DailyAdPlayCount().Item(SystemClock::DateKey()), 0);
    EXPECT_TRUE(LevelHelper::Inst()->ContinuedWinBoosters.empty());

    AdNetwork::Scripted().show = AdNetwork::ShowOutcome::RewardThenClose;
    Click(panel, "root/content1/PlayButtonAds/AdsBtn");
    StepFrames(10);
    EXPECT_EQ(stored()->DailyAdPlayCount().Item(SystemClock::DateKey()), 1);
    // Ten frames are enough for the reward to be entered but not for the level to have taken it,
    // so the free booster can still be seen in the list here. It is gone once the level waits for
    // input.
    ASSERT_EQ(LevelHelper::Inst()->ContinuedWinBoosters.size(), 1u);
    const int prizeId = LevelHelper::Inst()->ContinuedWinBoosters[0];
    EXPECT_TRUE(prizeId == kRocket || prizeId == kBomb || prizeId == kRainbow) << prizeId;
    // Read while the booster is still waiting to be placed. An equal count after the start shows
    // that the free one was not taken from the player's own goods.
    const int owned = user()->GetGoodsCount(prizeId);
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::MatchScene) << "the reward plays";
    EXPECT_EQ(user()->GetGoodsCount(prizeId), owned) << "the free booster costs no goods";
    EXPECT_TRUE(LevelHelper::Inst()->ContinuedWinBoosters.empty()) << "placed by the session";
}

TEST_F(GameStartPanelTest, LevelSevenGivesTheMissingPowerupsAndTheTutorialOnEveryStart) {
    std::vector<std::string> dialogs;
    // Records the tutorial row's id in place of showing a dialog. The lambda refers to the local
    // vector, so it must not outlive this test; TearDown clears it.
    GameStartPanel::showTutorialDialog = [&dialogs](const std::shared_ptr<Framework::Tables::TableUITutorial>& row) {
        dialogs.push_back(row && row->Id ? *row->Id : "<null>");
    };
    user()->Level(GameStartPanel::kGiftLevel);
    // Two rockets must stay two, while the bomb and the rainbow go from 0 to 1: only a booster the
    // player has run out of is given.
    user()->SetGoodsCount(kRocket, 2);
    user()->SetGoodsCount(kBomb, 0);
    user()->SetGoodsCount(kRainbow, 0);
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Only the two frames of Open() have passed. The gift arrives within the next ten, so a check
    // of the new counts placed here would fail.
    EXPECT_EQ(user()->GetGoodsCount(kBomb), 0) << "a moment after the opening";
    StepFrames(10);
    EXPECT_EQ(user()->GetGoodsCount(kRocket), 2);
    EXPECT_EQ(user()->GetGoodsCount(kBomb), 1);
    EXPECT_EQ(user()->GetGoodsCount(kRainbow), 1);
    EXPECT_EQ(dialogs, std::vector<std::string>{GameStartPanel::kTutorialRow});
    UIManager::Inst()->CloseUI(panel, nullptr, true);
    StepFrames(2);

    // The first opening recorded one dialog, the second start adds another and the retry adds
    // none, hence the total of 2.
    for (auto type : {GameStartPanel::GameStartType::Start, GameStartPanel::GameStartType::Retry}) {
        panel = Open(type);
        StepFrames(10);
        UIManager::Inst()->CloseUI(panel, nullptr, true);
        StepFrames(2);
    }
    EXPECT_EQ(dialogs.size(), 2u) << "again on a second start, not on a retry";
}

// The installed dialog: the tutorial overlay over the start panel with the row's text; its continue
// button closes it. A retry shows none.
TEST_F(GameStartPanelTest, LevelSevenStartShowsTheTutorialOverlayThatContinueCloses) {
    // Treats a closing overlay as gone, as Panel() does for the start panel.
    auto overlay = [] {
        auto* ui = dynamic_cast<UITutorialPanel*>(UIManager::Inst()->GetUI(UITutorialPanel::kPath));
        return ui && !ui->IsCloseing() ? ui : nullptr;
    };
    user()->Level(GameStartPanel::kGiftLevel);
    GameStartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The tutorial follows the opening with a delay, so the overlay is looked for only after these
    // frames.
    StepFrames(10);
    UITutorialPanel* dialog = overlay();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog, "dialogWithBtn"));
    EXPECT_EQ(Text(dialog, "dialogWithBtn/text"), "Pick a booster before the level starts for a head start!");
    EXPECT_EQ(Panel(), panel) << "the start panel stays under the dialog";

    Click(dialog, "dialogWithBtn/Button");
    StepFrames(30);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(Panel(), panel);
    UIManager::Inst()->CloseUI(panel, nullptr, true);
    StepFrames(30);

    // The retry stands between two starts. As the last start shows the tutorial again, its absence
    // here comes from the mode and not from its having been shown before.
    panel = Open(GameStartPanel::GameStartType::Retry);
    StepFrames(10);
    EXPECT_EQ(overlay(), nullptr) << "a retry";
    UIManager::Inst()->CloseUI(panel, nullptr, true);
    StepFrames(30);

    panel = Open();
    StepFrames(10);
    dialog = overlay();
    ASSERT_NE(dialog, nullptr) << "again on the next start";
    Click(dialog, "dialogWithBtn/Button");
    StepFrames(30);
    EXPECT_EQ(overlay(), nullptr) << "the button closes it again";
}

TEST_F(GameStartPanelTest, PastTheLastLevelTheHomeOpensTheComingSoonPanel) {
    // One past the table's last level, so the test keeps working as levels are added.
    user()->Level(Table::GameConst.levelMax() + 1);
    ASSERT_EQ(UIHome2::OnStartGame(), UIHome2::StartResult::NoMoreLevels);
    for (const char* button : {"root/ContinueButton", "root/CloseButton"}) {
        BaseUI* tas = UIManager::Inst()->GetUI(GameTasPanel::kPath);
        // In the first round the home has already opened the panel. The first button closes it, so
        // the second round opens it by hand to try the other button.
        if (!tas) tas = UIManager::Inst()->ShowUI(GameTasPanel::kPath);
        ASSERT_NE(tas, nullptr);
        EXPECT_EQ(Text(tas, "root/MoreLiveText"), "New Levels");
        EXPECT_EQ(Text(tas, "root/SoonText"), "Coming soon!");
        EXPECT_EQ(Text(tas, "root/ContinueButton/Text"), "Continue");
        Click(tas, button);
        StepFrames(30);
        EXPECT_EQ(UIManager::Inst()->GetUI(GameTasPanel::kPath), nullptr) << button;
    }
    // The home must not have opened the start panel as well as the coming-soon panel.
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(GameStartPanelTest, EveryTextOfThePanelsHasARowInBothLanguages) {
    for (const char* key : {"level", "select_boosters", "more_friends", "level_failed", "retry", "play", "new_levels",
                            "coming_soon", "continue"})
        for (auto lang : {LanguageTool::LangType::EN, LanguageTool::LangType::CHN}) {
            const std::string text = LanguageTool::Get(key, lang);
            EXPECT_FALSE(text.empty()) << key;
            // A lookup that hands back a placeholder such as "id:retry" for the key retry would
            // pass the non-empty check, so that form is ruled out separately.
            EXPECT_NE(text, std::string("id:") + key) << key;
        }
}

}  // namespace
}  // namespace playtest
