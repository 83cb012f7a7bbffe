/*
 * Tests the panels that hand goods to the player: the one that sells a booster bundle for coins
 * and the one that shows reward cards. Each test sets or records the goods counts, opens a panel
 * over a running level, presses its buttons and compares the counts afterwards. Coins are held as
 * goods too, under their own id, so a single accessor serves for both. Buying is checked straight
 * after the click, whereas the reward panel is given frames to finish closing first.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>

#include "app/PlayFixture.h"
#include "core/EventManager.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/BoosterItem.h"
#include "screens/GameBuyItemPanel.h"
#include "screens/GameRewardCardPanel.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }
int Coins() { return User()->Coins(); }

// The running total of purchased coins is read from this stored record, not from the UserInfo that
// holds the goods counts.
Framework::Storage::StorageUserInfo* Stored() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
}

std::string Text(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// Invokes the button's handler directly, with no touch position involved. A missing button records
// a failure and returns from here only; the test itself carries on.
void Click(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Invoke();
}

// A panel that is already closing counts as gone, although the manager can still return it during
// its exit. That lets a test check for a close right after a click, without stepping frames. A
// panel of another type gives null as well.
template <class T>
T* OpenPanel(const std::string& path) {
    BaseUI* ui = UIManager::Inst()->GetUI(path);
    return ui && !ui->IsCloseing() ? dynamic_cast<T*>(ui) : nullptr;
}

// The panels open over a level screen, as the booster buttons open the buy panel.
class GoodsPanelsTest : public PlayTest {
protected:
    // The base set-up must run first, as it prepares the game that EnterDesign uses. If entering
    // the level fails, the ASSERT keeps the test body from running.
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 10, Json::array({ColorGoal({{"Red", 40}})}))));
    }
    // Sets the amount outright and adds nothing to it, so a test can start from an exact balance.
    void SetCoins(int coins) { User()->SetGoodsCount(Table::GoodsId.Coin(), coins); }
};

// The balance equals the price, so the sale has to go through and leave 400 - 400 = 0 coins.
TEST_F(GoodsPanelsTest, TheBoosterButtonsBuyPathSellsTheBundleForExactlyItsPrice) {
    int bought = 0;
    // The pointer form of any_cast gives null for another type, so an event that does not carry an
    // int leaves bought at 0 and fails the check below.
    engine::Delegate<void(const std::any&)> onBought([&](const std::any& id) {
        if (const int* goods = std::any_cast<int>(&id)) bought = *goods;
    });
    EventManager::Inst()->Subscribe(EventManagerType::BuyBoosterSuccess, onBought);
    // Bundle 101 sells three rockets for 400 coins (a pre-level booster: no button of the level arms it).
    User()->SetGoodsCount(101, 0);
    SetCoins(400);
    BoosterItem::OpenBuyPanel(101, 101);
    auto* panel = OpenPanel<GameBuyItemPanel>(GameBuyItemPanel::kPath);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "BaseBoard/ItemNameText"), LanguageTool::Get("goods_name_rocket"));
    EXPECT_EQ(Text(panel, "BuyButton/GreenImage/Layout/CountText"), "400");
    EXPECT_EQ(Text(panel, "BuyButton/GreenImage/Layout/Text"), "Buy");

    // The checks follow without a frame in between: payment, delivery, the event and the start of
    // the close all happen inside this click.
    Click(panel, "BuyButton/GreenImage");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(User()->GetGoodsCount(101), 3);
    // Goods and bundle share the id 101 here, so this does not tell which of the two the event
    // carries.
    EXPECT_EQ(bought, 101);
    EXPECT_EQ(OpenPanel<GameBuyItemPanel>(GameBuyItemPanel::kPath), nullptr);
    EventManager::Inst()->Unsubscribe(EventManagerType::BuyBoosterSuccess, onBought);
}

// Two sales that must not happen, for different reasons. In both, the coins and the goods stay as
// they were and the buy panel stays open.
TEST_F(GoodsPanelsTest, OneCoinShortOpensTheShopAndABundleWithoutTheGoodsSellsNothing) {
    struct Case {
        const char* name;
        int goods, bundle, coins;
        bool shop;
    };
    // Bundle 202 costs 450, so 449 coins are one too few and the shop opens. The 5000 coins of the
    // second case keep the refusal from being a matter of price, and there the shop must stay
    // shut.
    const Case cases[] = {{"one coin short", 202, 202, 449, true}, {"goods not in the bundle", 204, 204, 5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User()->SetGoodsCount(c.goods, 0);
        SetCoins(c.coins);
        UIManager::Inst()->ShowUI(GameBuyItemPanel::kPath, false, {c.goods, c.bundle});
        auto* panel = OpenPanel<GameBuyItemPanel>(GameBuyItemPanel::kPath);
        ASSERT_NE(panel, nullptr);
        Click(panel, "BuyButton/GreenImage");
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(User()->GetGoodsCount(c.goods), 0);
        EXPECT_EQ(UIManager::Inst()->GetUI(UIModuleEnum::UIShop) != nullptr, c.shop);
        EXPECT_EQ(OpenPanel<GameBuyItemPanel>(GameBuyItemPanel::kPath), panel) << "the buy panel stays";
        // Takes the panels down between cases; a shop left over from the first would break the
        // second, which expects none.
        UIManager::Inst()->Clear(0);
    }
    EXPECT_TRUE(log_->ContainsSubstring("goods bundle 204 does not sell goods 204"));
}

// Goods 204 stands for an id without a description of its own and gets the fixed English text; the
// others are compared with their language table rows.
TEST_F(GoodsPanelsTest, TheDescriptionFollowsTheGoodsId) {
    const std::pair<int, std::string> cases[] = {{201, LanguageTool::Get("one_cube_des")},
                                                 {101, LanguageTool::Get("select_rocket")},
                                                 {205, LanguageTool::Get("all_cube_des")},
                                                 {204, "Goods Description"}};
    for (const auto& [goods, text] : cases) {
        UIManager::Inst()->ShowUI(GameBuyItemPanel::kPath, false, {goods, goods});
        auto* panel = OpenPanel<GameBuyItemPanel>(GameBuyItemPanel::kPath);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel, "BgImage/DescriptionText"), text) << goods;
        UIManager::Inst()->Clear(0);
    }
}

// Opens the same two rewards three times and closes the panel a different way each time. The goods
// must arrive once in each case, but just the collect button adds to the purchased total.
TEST_F(GoodsPanelsTest, RewardCardsCreditOnceHoweverThePanelClosesAndOnlyCollectCountsThePurchase) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the panel passed
        // in.
        void (*close)(BaseUI*);
        bool counted;
    };
    const Case cases[] = {
        {"collect button", [](BaseUI* p) { Click(p, "root/CollectButton/GreenImage"); }, true},
        {"back key", [](BaseUI*) { UIManager::Inst()->Back(); }, false},
        {"dimmer", [](BaseUI*) { UIManager::Inst()->BgMask->GetComponent<engine::ui::Button>()->Invoke(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh in each round, because the goods credited by one case are still there in the
        // next.
        const int coins = Coins(), rockets = User()->GetGoodsCount(101);
        const int purchased = Stored()->PurchaseCoinsAmount();
        Dic_int_int rewards;
        rewards[Table::GoodsId.Coin()] = 500;
        rewards[101] = 2;
        auto* panel = dynamic_cast<GameRewardCardPanel*>(
            UIManager::Inst()->ShowUI(GameRewardCardPanel::kPath, false, {rewards, true}));
        ASSERT_NE(panel, nullptr);
        int called = 0;
        panel->setCollectCallBack([&] { ++called; });
        EXPECT_EQ(panel->cards.size(), 2u);
        // The path finds the first card, which is the one for the coins.
        EXPECT_EQ(Text(panel, "root/container/Container1/GoodsCardItem/BoosterIcon/Count"), "+500");
        EXPECT_EQ(Text(panel, "root/CollectButton/GreenImage/CollectText"), "Claim");
        EXPECT_EQ(Coins(), coins) << "nothing before the close";

        c.close(panel);
        StepFrames(60);
        EXPECT_EQ(OpenPanel<GameRewardCardPanel>(GameRewardCardPanel::kPath), nullptr);
        // Sums and callback count are exact: a panel that credited on the click and again on
        // closing would give 1000 coins instead of 500.
        EXPECT_EQ(Coins(), coins + 500);
        EXPECT_EQ(User()->GetGoodsCount(101), rockets + 2);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Stored()->PurchaseCoinsAmount(), purchased + (c.counted ? 500 : 0));
    }
}

// Eleven rewards at nine to a page make two pages, nine cards and then two.
TEST_F(GoodsPanelsTest, MoreThanNineRewardsAreShownNineAtATimeAndAllCredited) {
    Dic_int_int rewards;
    for (int id : {101, 102, 103, 201, 202, 203, 204, 205, 210, 1, 3}) rewards[id] = 1;
    // Each count is noted beforehand, so the final check can ask for exactly one more of every id,
    // whichever page it was shown on.
    std::map<int, int> before;
    for (const auto& [id, n] : rewards) before[id] = User()->GetGoodsCount(id);
    auto* panel = dynamic_cast<GameRewardCardPanel*>(
        UIManager::Inst()->ShowUI(GameRewardCardPanel::kPath, false, {rewards, false}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pageCount(), 2);
    EXPECT_EQ(panel->cards.size(), 9u);
    // On the first page collect moves on and must not close the panel; the same button on the last
    // page closes it.
    Click(panel, "root/CollectButton/GreenImage");
    EXPECT_EQ(OpenPanel<GameRewardCardPanel>(GameRewardCardPanel::kPath), panel) << "collect turns the page";
    EXPECT_EQ(panel->cards.size(), 2u);
    EXPECT_EQ(Text(panel, "root/container/Container2/GoodsCardItem/BoosterIcon/Count"), "+1");
    Click(panel, "root/CollectButton/GreenImage");
    StepFrames(60);
    EXPECT_EQ(OpenPanel<GameRewardCardPanel>(GameRewardCardPanel::kPath), nullptr);
    for (const auto& [id, n] : before) EXPECT_EQ(User()->GetGoodsCount(id), n + 1) << id;
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace playtest
