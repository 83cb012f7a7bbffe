/*
 * Checks two purchase offers of the home screen, each made of a button widget and the panel it
 * leads to: a sale for players who have not bought yet, and a ladder of rewards for coins bought.
 * The tests write the stored user record, the player level and the run data first, then open a
 * panel or refresh a widget and compare its texts, visibility and queued pop-ups with the shipped
 * tables. The fixture's helpers work on singletons, so what one step of a test stores is still
 * there for the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/FirstSalePromotionController.h"
#include "home/GamePurchaseRewardPanel.h"
#include "home/GameSalePromotionPanel.h"
#include "home/PurchaseRewardController.h"
#include "home/UIShop.h"
#include "screens/GameRewardCardPanel.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TablePurchaseReward;

std::string L(const char* key) { return LanguageTool::Get(std::string(key)); }

std::string TextAt(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    auto* label = child ? child->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

std::vector<std::string> Lines(const PromotionGoodsLines& lines) {
    std::vector<std::string> out;
    for (const auto& item : lines.items) out.push_back(item->countText->Text());
    return out;
}

// The shipped content and tables, the profile in memory.
class PromotionPanelsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(1'700'000'000);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    template <class T>
    T* Open(const std::string& path, UIArgs args = {}) {
        // The cast gives null when the panel could not be shown or is of another class, so callers
        // check the result before they use it.
        return dynamic_cast<T*>(Manager()->ShowUI(path, false, args));
    }
    template <class T>
    T* Widget() {
        // The node has its Button before T is added and Init runs, so T can find one on its own
        // node.
        auto* node = engine::Node::Create("widget");
        node->AddComponent<engine::ui::Button>();
        auto* widget = node->AddComponent<T>();
        widget->Init();
        return widget;
    }
    // A first home entry of the run after the login reward has been queued.
    static void FirstHomeEntry(bool first) {
        // A count of 1 stands for the first entry and 2 for a later one. The login flag is set in
        // both cases, so only the count differs between them.
        auto* run = GameRunTimeData::Inst();
        run->EnterHomeCount = first ? 1 : 2;
        run->finishLoginRewardPanelAutoPop = true;
    }
    // Reads the queue without taking anything out, in queue order, as name and index: a panel
    // queued at index 340 reads as its path followed by "@340".
    std::vector<std::string> Queued() {
        std::vector<std::string> out;
        for (const auto& pop : PopStackManager::Inst()->PopStack) out.push_back(pop.UIName + "@" + std::to_string(pop.popIndex));
        return out;
    }
};

TEST_F(PromotionPanelsTest, TheSalePanelShowsItsStoreRowAndBuysIt) {
    const int id = Table::GameConst.FirstSalePromotionProductId();
    // The expected texts come from the same store row the panel is given by id, so a changed price
    // or title in the table does not break the test.
    const auto row = Framework::Tables::TableStore::Get(id);
    ASSERT_NE(row, nullptr);
    auto* panel = Open<GameSalePromotionPanel>(GameSalePromotionPanel::kPath, {id});
    ASSERT_NE(panel, nullptr);
    engine::Node* root = panel->GetNode();
    EXPECT_EQ(TextAt(root, "root/ImageBG/bannerBG/Title"), *row->Name);
    EXPECT_EQ(TextAt(root, "root/ImageBG/PurchaseButton/GreenImage/CollectText"), PriceText(row->Price));
    EXPECT_EQ(TextAt(root, "root/ImageBG/ContentContainer/PackProduct/Content/Items/Coin/numText"),
              std::to_string(row->Coin));
    // The shipped offer: three boosters and one hour of unlimited lives.
    const std::vector<std::string> expected = {"x1", "x1", "x1", "1h"};
    EXPECT_EQ(Lines(panel->lines), expected) << "a line per content goods, in table order";

    GameConfig::Inst()->DebugEnable = true;
    panel->purchaseButton->Invoke();
    // The log line is the evidence that the press reached the purchaser with the store id of this
    // row, not the table id.
    EXPECT_TRUE(log_->Contains("[I]> Purchaser Purchasing id:" + *row->StoreId));
    StepFrames(60);
    EXPECT_EQ(Manager()->GetUI(GameSalePromotionPanel::kPath), nullptr) << "closed without waiting for the store";
    EXPECT_TRUE(panel->lines.items.empty()) << "the lines went back to the cache";
}

TEST_F(PromotionPanelsTest, TheRewardPanelClaimsOnlyAboveTheThresholdAndCreditsOnce) {
    // The ladder test below expects offers in reverse table order, smallest first, so back() is
    // the lowest step.
    const auto row = TablePurchaseReward::GetAll().back();
    const int coinId = Table::GoodsId.Coin();
    struct Case {
        int bought;
        std::string button, tip;
        bool canCollect;
    };
    // Reaching the threshold is not enough. With exactly row->Coin bought the tip says 0 are
    // missing, yet the button still reads purchase; one coin more turns it into a claim. The
    // claimable case has to stay last, because the code after the loop presses the panel it leaves
    // open.
    const std::vector<Case> cases = {
        {row->Coin, L("purchase"), engine::Format(L("recharge_tips"), 0, row->CoinAdv), false},
        {row->Coin - 300, L("purchase"), engine::Format(L("recharge_tips"), 300, row->CoinAdv), false},
        {row->Coin + 1, L("claim"), L("pay_success"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        stored()->PurchaseCoinsAmount(c.bought);
        auto* panel = Open<GamePurchaseRewardPanel>(GamePurchaseRewardPanel::kPath, {row});
        ASSERT_NE(panel, nullptr);
        engine::Node* root = panel->GetNode();
        EXPECT_EQ(TextAt(root, "root/ImageBG/PurchaseButton/GreenImage/CollectText"), c.button);
        EXPECT_EQ(TextAt(root, "root/ImageBG/ContentContainer/tips"), c.tip);
        EXPECT_EQ(TextAt(root, "root/ImageBG/bannerBG/Title"), L("recharge"));
        EXPECT_EQ(TextAt(root, "root/ImageBG/ContentContainer/PackProduct/Content/Items/Coin/numText"),
                  std::to_string(row->Rewards->at(coinId)));
        // Coins have their own label, checked just above, so the lines hold one entry fewer than
        // the rewards.
        EXPECT_EQ(panel->lines.items.size(), row->Rewards->size() - 1) << "every goods but the coins";
        EXPECT_EQ(panel->canCollect, c.canCollect);
        if (!c.canCollect) {
            panel->purchaseButton->Invoke();
            StepFrames(30);
            auto* shop = Manager()->GetUI(UIShop::kPath);
            ASSERT_NE(shop, nullptr) << "short of the threshold the button opens the shop";
            // The shop is closed before the next case, otherwise that case could find this one and
            // pass without its own button press.
            Manager()->CloseUI(shop, nullptr, true);
            StepFrames(30);
        }
    }

    // Taken before the claim: a player holding 2 of a goods whose reward is 3 is expected to end
    // with 5.
    std::map<int, int> expected;
    for (const auto& [id, n] : *row->Rewards) expected[id] = user()->GetGoodsCount(id) + n;
    auto* panel = dynamic_cast<GamePurchaseRewardPanel*>(Manager()->GetUI(GamePurchaseRewardPanel::kPath));
    ASSERT_NE(panel, nullptr);
    panel->purchaseButton->Invoke();
    auto counts = [&] {
        std::map<int, int> out;
        for (const auto& [id, n] : *row->Rewards) out[id] = user()->GetGoodsCount(id);
        return out;
    };
    // No frame has been stepped since the press, so the goods must be credited inside the click
    // itself and not when the cards are collected.
    EXPECT_EQ(counts(), expected) << "credited with the claim";
    // The level stored is the threshold of the claimed row, not its position in the table.
    EXPECT_EQ(stored()->PurchaRewardLevel(), row->Coin);
    StepFrames(30);
    auto* cards = dynamic_cast<GameRewardCardPanel*>(Manager()->GetUI(GameRewardCardPanel::kPath));
    ASSERT_NE(cards, nullptr);
    // The page count is read once, before the first click, and each page takes one click.
    for (int page = cards->pageCount(); page > 0; --page) cards->CollectClick();
    StepFrames(60);
    EXPECT_EQ(Manager()->GetUI(GameRewardCardPanel::kPath), nullptr);
    EXPECT_EQ(counts(), expected) << "the cards only show them";
    EXPECT_EQ(stored()->PurchaseCoinsAmount(), row->Coin + 1) << "rewards are not coins bought";
}

TEST_F(PromotionPanelsTest, TheSaleButtonShowsFromItsLevelUntilTheFirstPurchaseAndPopsOncePerRun) {
    const int level = Table::GameConst.ShowFirstSalePromotionLevel();
    const std::string pop = GameSalePromotionPanel::kPath + "@340";
    struct Case {
        int level;
        bool purchased, firstEntry, shown;
        std::vector<std::string> queued;
    };
    // One case per condition: a level too low, a purchase already made, a later home entry that
    // shows the button but queues nothing, and a first entry that does both.
    const std::vector<Case> cases = {
        {level - 1, false, true, false, {}},
        {level, true, true, false, {}},
        {level, false, false, true, {}},
        {level, false, true, true, {pop}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Queue and once-per-run flag are both reset, so each case starts like a new run and an
        // earlier pop cannot hide or fake one.
        PopStackManager::Inst()->Clear();
        GameRunTimeData::Inst()->finishFirstSalePromotionPanelAutoPop = false;
        user()->Level(c.level);
        stored()->HasFirstPurchase(c.purchased);
        FirstHomeEntry(c.firstEntry);
        auto* widget = Widget<FirstSalePromotionController>();
        EXPECT_EQ(widget->GetNode()->ActiveSelf(), c.shown);
        EXPECT_EQ(Queued(), c.queued);
        widget->Refresh();
        EXPECT_EQ(Queued(), c.queued) << "at most once per run";
    }
    // The state of the last case still holds here, so the new widget is one that shows. Its button
    // opens the panel directly, without the queue.
    auto* widget = Widget<FirstSalePromotionController>();
    widget->button->Invoke();
    EXPECT_NE(Manager()->GetUI(GameSalePromotionPanel::kPath), nullptr) << "the button opens it at once";
}

TEST_F(PromotionPanelsTest, TheRewardButtonClimbsTheLadderFromTheFirstPurchaseAndHidesAtItsTop) {
    auto* widget = Widget<PurchaseRewardController>();
    EXPECT_FALSE(widget->GetNode()->ActiveSelf()) << "hidden before the first purchase";

    stored()->HasFirstPurchase(true);
    FirstHomeEntry(true);
    std::vector<int> offered;
    // The pass after the last claim is the one that hides the button, so five passes cover a
    // ladder of up to four steps. A longer one would fail the checks below instead of looping on.
    for (int step = 0; step < 5; ++step) {
        widget->Refresh();
        if (!widget->GetNode()->ActiveSelf()) break;
        ASSERT_NE(widget->purchaseReward, nullptr);
        offered.push_back(widget->purchaseReward->Coin);
        // Storing the offered threshold as the claimed level stands in for a real claim, and the
        // next Refresh then moves one step up.
        stored()->PurchaRewardLevel(widget->purchaseReward->Coin);
    }
    std::vector<int> thresholds;
    // Inserting at the front reverses the table: rows of 300, 200 and 100 would become 100, 200
    // and 300.
    for (const auto& row : TablePurchaseReward::GetAll()) thresholds.insert(thresholds.begin(), row->Coin);
    EXPECT_EQ(offered, thresholds) << "one step at a time, the smallest threshold first";
    EXPECT_EQ(widget->purchaseReward, nullptr);
    EXPECT_EQ(Queued(), std::vector<std::string>{GamePurchaseRewardPanel::kPath + "@350"}) << "queued once";
}

}  // namespace
