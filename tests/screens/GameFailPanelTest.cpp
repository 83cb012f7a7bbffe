/*
 * Loses a level by running out of moves and checks each way on from the fail panel: buying the
 * continue, giving up, the back key, looking at the board and the wheel. The session waits on
 * selectMoveBoosterResult while the panel is up, so Wait means the player has not answered and
 * UnUse means they gave up. LevelHelper's retryReliveCount chooses the bundle on offer and its
 * oldContinuedWin holds the win streak at stake. The wheel and the daily target come in through
 * the static FailPanelHooks.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelHelper.h"
#include "screens/GameFailPanel.h"
#include "screens/GameStartPanel.h"
#include "tables/Table.h"
#include "tables/TableGoodsBundle.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }

std::string Text(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// Asks for the whole chain of parents, so a node under a hidden panel counts as hidden. A missing
// node does too.
bool Shown(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
}

// The assertion leaves just this helper, so the test goes on after a failed click.
void Click(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Invoke();
}

class GameFailPanelTest : public PlayTest {
protected:
    void TearDown() override {
        // The hooks are static and the tests' lambdas may refer to locals of a finished test, so
        // they are cleared here.
        FailPanelHooks::wheels = nullptr;
        FailPanelHooks::openWheel = nullptr;
        FailPanelHooks::dailyTarget = nullptr;
        PlayTest::TearDown();
    }

    // A level of one move with a goal out of reach: the tap spends it and the fail panel opens.
    GameFailPanel* OutOfMoves() {
        // The rows are given from the top and y counts from the bottom, so the tap at (0, 3) hits
        // the red pair in the top left corner. The board has 16 cells, far from the 40 reds of the
        // goal, and the one move is gone.
        if (!EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 1, Json::array({ColorGoal({{"Red", 40}})}))))
            return nullptr;
        Tap(0, 3);
        return WaitForPanel();
    }
    // Steps up to 600 frames and returns null if no panel comes. A closing panel can still be
    // found by its path, so it is skipped; otherwise a test that loses several times could get the
    // previous one.
    GameFailPanel* WaitForPanel() {
        for (int i = 0; i < 600; ++i) {
            StepFrames(1);
            auto* fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
            if (fail && !fail->IsCloseing()) return fail;
        }
        return nullptr;
    }
    bool Open() {
        auto* ui = UIManager::Inst()->GetUI(GameFailPanel::kPath);
        return ui && !ui->IsCloseing();
    }
    // Coins are kept as ordinary goods, so setting that goods count is what Coins() reads back.
    void SetCoins(int coins) { User()->SetGoodsCount(Table::GoodsId.Coin(), coins); }
};

// The price is 900 and so are the coins, the lowest amount that must do. The LevelRule pointer is
// kept from before the purchase, so comparing it later tells a continued session from a restarted
// level.
TEST_F(GameFailPanelTest, BuyingTheContinueWithExactlyItsPriceGoesOnWithTheSameLevelAndFiveMoreMoves) {
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->boosterBundle->Id, 301);
    EXPECT_EQ(Text(fail, "root/panel/ContinueWinTip"), "Add 5 extra moves");
    EXPECT_EQ(Text(fail, "root/panel/BuyBtn/CoinNumberText"), "900");
    EXPECT_EQ(fail->boosterIcons->ChildCount(), 1u) << "one icon per goods of the bundle";
    EXPECT_FALSE(fail->BuyButton->Interactable()) << "the buy button waits a moment after opening";
    StepFrames(60);
    EXPECT_TRUE(fail->BuyButton->Interactable());

    LevelRule* rule = Rule();
    SetCoins(900);
    Click(fail, "root/panel/BuyBtn");
    EXPECT_EQ(User()->Coins(), 0);
    ASSERT_TRUE(StepUntilWait());
    StepFrames(60);
    EXPECT_EQ(Rule(), rule) << "the same session goes on";
    EXPECT_EQ(Rule()->GetMode(), PlayingMode::Wait);
    EXPECT_EQ(Rule()->RemainMoves, 5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(UIManager::Inst()->GetUI(GameStartPanel::kPath), nullptr);
    EXPECT_EQ(User()->Coins(), 0) << "paid once";
    EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel()->BuyLifeCount(), 1);
    EXPECT_EQ(LevelHelper::Inst()->retryReliveCount, 1);
    // One continue has been used, so the offer moves from bundle 301 to 302.
    EXPECT_EQ(GameFailPanel::OfferedBundleId(), 302) << "the next loss offers the next bundle";
}

// The bundle is 301 plus the continues already used, capped at 305: 2 gives 303, 4 gives 305, and
// 9 still gives 305. Setting the count and calling SetData again refills the open panel, so no new
// loss is needed per case.
TEST_F(GameFailPanelTest, TheOfferGrowsWithEachContinueOfTheAttemptUpToTheLastBundle) {
    struct Case {
        int relives;
        int bundle;
        const char* offer;
    };
    const Case cases[] = {{0, 301, "Add 5 extra moves"}, {1, 302, "+5 Moves + Rocket"}, {2, 303, "+5 Moves + Boosters"},
                          {4, 305, "+5 Moves + Boosters"}, {9, 305, "+5 Moves + Boosters"}};
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    for (const Case& c : cases) {
        LevelHelper::Inst()->retryReliveCount = c.relives;
        fail->SetData({});
        EXPECT_EQ(fail->boosterBundle->Id, c.bundle) << c.relives;
        EXPECT_EQ(Text(fail, "root/panel/ContinueWinTip"), c.offer) << c.relives;
        EXPECT_EQ(Text(fail, "root/panel/BuyBtn/CoinNumberText"), std::to_string(fail->boosterBundle->Price));
        // The old icons get a frame to go, and those still being destroyed are left out of the
        // count below.
        StepFrames(1);
        // Icons at the same x fall together in the set, so its size matches the bundle's goods
        // only if none overlap.
        std::set<float> places;
        for (engine::Node* icon : fail->boosterIcons->Children())
            if (!icon->IsDestroying()) places.insert(icon->LocalPosition().x);
        EXPECT_EQ(places.size(), fail->boosterBundle->Content->size()) << c.relives << ": the icons stand side by side";
    }
}

// 899 is one coin short of the price. In both refusals the panel stays open and the session keeps
// waiting, so the player can still choose.
TEST_F(GameFailPanelTest, TooFewCoinsOpenTheShopAndABundleWithoutGoodsSpendsNothing) {
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    StepFrames(60);
    SetCoins(899);
    Click(fail, "root/panel/BuyBtn");
    EXPECT_NE(UIManager::Inst()->GetUI(GameFailPanel::kShop), nullptr) << "the shop opens as a pop-up";
    EXPECT_EQ(User()->Coins(), 899);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
    UIManager::Inst()->CloseUI(GameFailPanel::kShop, nullptr, true);

    // A bundle row that names no goods: nothing to continue with, so nothing is charged.
    auto row = Framework::Tables::TableGoodsBundle::Get(301);
    auto content = std::move(row->Content);
    // Moving out of an optional leaves it engaged, so the reset is what makes the row really
    // without goods. The 5000 coins cover the price, which rules out a lack of money as the reason
    // for the refusal.
    row->Content.reset();
    SetCoins(5000);
    Click(fail, "root/panel/BuyBtn");
    // The table row is shared, so its content goes back before the checks.
    if (content) row->Content.emplace(std::move(*content));
    EXPECT_EQ(User()->Coins(), 5000);
    EXPECT_TRUE(log_->ContainsSubstring("GameFailPanel 道具读表错误"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
    EXPECT_TRUE(Session()->mBooster.empty());
}

// Each case loses a level of its own. With a streak or a daily count at stake, the first press
// swaps the icons for a warning and the session keeps waiting; the second press answers it. With
// neither, the first press is enough.
TEST_F(GameFailPanelTest, GivingUpAnswersTheSessionAfterOneWarningWhenItCostsSomething) {
    struct Case {
        const char* name;
        int streak;
        int dailyCount;
        const char* tip;  // null: no warning
        const char* desc;
    };
    const Case cases[] = {
        {"nothing at stake", 0, 0, nullptr, ""},
        {"win streak", 2, 0, "root/panel/LoseContinueWinTip", "Quit now and lose your win streak!"},
        {"daily target", 0, 3, "root/panel/LoseDailyTargetTip", "Quit now and lose today's collection!"},
        {"both", 3, 3, "root/panel/LoseDailyAndCrownTip",
         "Quit now and lose your win streak and today's collection!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFailPanel* fail = OutOfMoves();
        ASSERT_NE(fail, nullptr);
        User()->Level(6);
        LevelHelper::Inst()->oldContinuedWin = c.streak;
        const int count = c.dailyCount;
        FailPanelHooks::dailyTarget = [count] { return FailPanelHooks::DailyTarget{count, "icon"}; };

        Click(fail, "root/panel/CloseButton");
        if (c.tip) {
            EXPECT_TRUE(Open()) << "the first press only warns";
            EXPECT_TRUE(Shown(fail, c.tip));
            EXPECT_FALSE(Shown(fail, "root/panel/BoosterIcons"));
            EXPECT_EQ(Text(fail, (std::string(c.tip) + "/Desc").c_str()), c.desc);
            if (c.dailyCount) {
                EXPECT_EQ(Text(fail, (std::string(c.tip) + "/Text").c_str()), "x3");
            }
            EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
            Click(fail, "root/panel/CloseButton");
        }
        EXPECT_FALSE(Open());
        EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::UnUse);
        EXPECT_EQ(LevelHelper::Inst()->oldContinuedWin, -1) << "the attempt's state is reset";
        // The session ends some frames after the answer, so it gets time before its rule is
        // checked.
        StepFrames(30);
        EXPECT_EQ(Session()->rule.Get(), nullptr) << "the session ended";
        EXPECT_NE(UIManager::Inst()->GetUI(GameStartPanel::kPath), nullptr);
        // The next case enters a fresh level, so the open panels and the raised user level must
        // not carry over.
        UIManager::Inst()->Clear(0);
        User()->Level(1);
    }
}

// The same streak of 2 makes the close button warn first and then reset it to -1. The back key
// does neither: it gives up at once and leaves the 2 in place.
TEST_F(GameFailPanelTest, TheBackKeyWithAWarningDueClosesAtOnceAndKeepsTheAttemptsState) {
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    User()->Level(6);
    LevelHelper::Inst()->oldContinuedWin = 2;
    ASSERT_TRUE(UIManager::Inst()->Back());
    EXPECT_FALSE(Open());
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::UnUse);
    EXPECT_EQ(LevelHelper::Inst()->oldContinuedWin, 2);
}

TEST_F(GameFailPanelTest, LookingAtTheBoardHidesTheOfferAndTheDimmerUntilTheReturnTap) {
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    engine::Node* mask = UIManager::Inst()->BgMask.Get();
    EXPECT_EQ(Text(fail, "root/clickTipText"), "Tap to see the board");
    Click(fail, "root/HideButton");
    EXPECT_FALSE(Shown(fail, "root/panel"));
    EXPECT_FALSE(Shown(fail, "root/HideButton"));
    EXPECT_TRUE(Shown(fail, "root/ReturnButton"));
    // A missing dimmer passes as hidden here, but the last check on it needs it to exist and be
    // active.
    EXPECT_FALSE(mask && mask->ActiveSelf());
    EXPECT_EQ(Text(fail, "root/clickTipText"), "Tap to return");
    Click(fail, "root/ReturnButton");
    EXPECT_TRUE(Shown(fail, "root/panel"));
    EXPECT_FALSE(Shown(fail, "root/ReturnButton"));
    EXPECT_TRUE(mask && mask->ActiveSelf());
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
}

// The hooks are set before the level is lost, so they are in place when the panel opens. The
// openWheel hook stores the panel's prize callback, and the test then plays the wheel by calling
// it with goods ids and amounts.
TEST_F(GameFailPanelTest, OnlyAWheelPrizeOfFiveMovesContinuesTheLevel) {
    FailPanelHooks::WheelPrize prize;
    int openedType = 0;
    FailPanelHooks::wheels = [] { return FailPanelHooks::Wheels{true, true, 1, 0}; };
    FailPanelHooks::openWheel = [&](int type, int freeSpins, FailPanelHooks::WheelPrize p) {
        openedType = type;
        EXPECT_EQ(freeSpins, 1);
        prize = std::move(p);
    };
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(Shown(fail, "root/panel/freeWheelBtn")) << "the free wheel is free";
    EXPECT_FALSE(Shown(fail, "root/panel/adWheelBtn"));
    EXPECT_EQ(Text(fail, "root/panel/freeWheelBtn/Text"), "Spin for moves");
    EXPECT_EQ(Text(fail, "root/panel/freeWheelBtn/freeWheelCd"), "Free");
    Click(fail, "root/panel/freeWheelBtn");
    ASSERT_TRUE(prize);
    EXPECT_EQ(openedType, 1);

    // The callback is used twice: 50 coins leave the session waiting, and the five moves then
    // continue the same level, counted as a life from the wheel.
    prize({{Table::GoodsId.Coin(), 50}});
    EXPECT_TRUE(Open()) << "another prize keeps the panel";
    EXPECT_EQ(Session()->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
    LevelRule* rule = Rule();
    prize({{Table::GoodsId.Add5Moves(), 1}});
    EXPECT_FALSE(Open());
    ASSERT_TRUE(StepUntilWait());
    StepFrames(60);
    EXPECT_EQ(Rule(), rule);
    EXPECT_EQ(Rule()->RemainMoves, 5);
    EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel()->WheelGotLifeCount(), 1);
}

}  // namespace
}  // namespace playtest
