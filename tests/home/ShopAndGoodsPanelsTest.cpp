/*
 * Opens the panels that give, sell and list goods through the UI manager, clicks their buttons by
 * node path, and compares labels, the in-memory profile and the log with what is expected. Each
 * test calls Boot before anything else, because Boot builds the UI, reads the tables and prepares
 * the storage the panels work on; a test may pass table texts that replace shipped ones. The
 * profile is the state shared by test and panels: a test sets counts, lets a panel act, then reads
 * the counts back. Links between panels are followed too, from an inventory tile to the goods
 * info, and from there to more packs or the shop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "home/GoodsPanels.h"
#include "home/HomeTabPage.h"
#include "home/UIHome.h"
#include "home/UIInventory.h"
#include "home/UIShop.h"
#include "sdk/Store.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/TipMessage.h"
#include "ui/UIModuleEnum.h"

namespace {

namespace fs = std::filesystem;
constexpr int kNow = 1'700'000'000;
// A goods id with no row in the goods table. Tests put it into gifts, packs and the profile to
// show that panels log it and go on without it.
constexpr int kUnknown = 999;

// Expected texts are looked up by key in the same language tool, so the comparisons do not depend
// on the wording of the translations.
std::string L(const char* key) { return LanguageTool::Get(std::string(key)); }

std::string TextAt(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    auto* label = child ? child->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// Asks for the state in the hierarchy, so a node under a hidden parent counts as hidden. A missing
// node counts as hidden as well.
bool ShownAt(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    return child && child->ActiveInHierarchy();
}

// Calls the button's handler directly, without pointer events or hit tests. The ASSERT leaves only
// this helper when the button is missing: the failure is recorded, but the calling test runs on.
void ClickAt(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    auto* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Invoke();
}

// The shipped content with some table files replaced, the tables read, the profile in memory.
class ShopPanelsTest : public paneltest::PanelTest {
protected:
    void SetUp() override { PanelTest::SetUp(); }
    // The order matters: the content folder is rebuilt from the shipped files, then the
    // replacements are written over it, and only then do BootUI and Table::Init run. A table
    // written after Table::Init would come too late for that read. Keys of the map are file names
    // without folder or extension, such as "Store".
    void Boot(const std::map<std::string, std::string>& tables = {}) {
        engine::WallClock::SetFixed(kNow);
        // Removing the folder first keeps a table replaced by an earlier Boot from leaking into
        // this one.
        fs::remove_all(ContentDir());
        fs::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(), fs::copy_options::recursive);
        for (const auto& [name, text] : tables) WriteContent("Export/Table/" + name + ".json", text);
        BootUI();
        Table::Init();
        Framework::Storage::StorageManager::Inst()->SetInitedForTest(true);
        engine::Node::Create("Tips", root_->FindChild("Canvas"));
        // Starts with no goods marked as new, so the marks a test sees come from its own changes
        // alone.
        user()->NewGoods().clear();
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // Gives null both when no panel was shown and when the panel is of another type, so one
    // ASSERT_NE in the test covers both.
    template <class T>
    T* Open(const std::string& path, UIArgs args = {}) {
        return dynamic_cast<T*>(Manager()->ShowUI(path, false, args));
    }
    // The manager can still return a panel that is on its way out. Such a panel counts as gone
    // here, which lets tests use a null result to mean "closed or never opened".
    template <class T>
    T* Top(const std::string& path) {
        BaseUI* ui = Manager()->GetUI(path);
        return ui && !ui->IsCloseing() ? dynamic_cast<T*>(ui) : nullptr;
    }
    // The shop hides its background only when opened as a popup, so a hidden background tells the
    // popup from the full panel.
    bool ShopPopupOpen() {
        auto* shop = Top<UIShop>(UIShop::kPath);
        return shop && shop->imageBG && !shop->imageBG->ActiveSelf();
    }
    // Coins are an ordinary goods entry under the coin id, so they share the count functions with
    // the other goods, and Coins() reads the same balance.
    void SetCoins(int coins) { user()->SetGoodsCount(Table::GoodsId.Coin(), coins); }
};

TEST_F(ShopPanelsTest, TheGainPanelTitlesItsGoodsBySourceAndShowsARowPerGoods) {
    Boot();
    // One showing of the gain panel: the source string and goods passed in, then the texts
    // expected from them. The source picks the title, the confirm label and whether the name and
    // tip are shown.
    struct Case {
        const char* source;
        Dic_int_int goods;
        std::string title;
        bool nameShown;
        std::string name, tip;
        bool tipShown;
        std::string confirm;
        std::vector<std::string> counts;
    };
    // The id is read from the table at run time, so this row needs no change if the id does.
    const int moves = Table::GoodsId.Add5Moves();
    const Case cases[] = {
        {"Prefab/UI/UIHome", {{201, 1}}, L("booster_new"), true, L("remove_single"), L("one_cube_des"), true, L("claim"), {"X 1"}},
        {"Prefab/UI/UIHome", {{205, 2}, {202, 1}}, L("booster_new"), true, L("remove_row"), L("row_des"), true, L("claim"), {"X 2", "X 1"}},
        {"Prefab/UI/UIWheel", {{1, 50}, {moves, 1}}, L("booster_wheel"), false, "", L("come_back"), true, L("play_on"), {"X 50", "X 1"}},
        {"Prefab/UI/UILoginReward/UILoginReward", {{101, 3}}, L("treat_calendar"), false, "", L("come_back"), false, L("claim"), {"X 3"}},
        {"RateUsPanel", {{1, 100}}, L("free_booster"), false, "", L("come_back"), false, L("claim"), {"X 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto* panel = Open<UIGainGoodsPanel>(UIGainGoodsPanel::kPath, {c.goods, std::string(c.source)});
        ASSERT_NE(panel, nullptr);
        engine::Node* root = panel->GetNode();
        EXPECT_EQ(TextAt(root, "root/TitleImage/TitleText"), c.title);
        EXPECT_EQ(ShownAt(root, "root/TitleImage/NameText"), c.nameShown);
        if (c.nameShown) {
            EXPECT_EQ(TextAt(root, "root/TitleImage/NameText"), c.name);
        }
        EXPECT_EQ(ShownAt(root, "root/TitleImage/TipText"), c.tipShown);
        // The text is compared even when the tip is hidden: the login and rate rows expect
        // "come_back" in a label that is not shown.
        EXPECT_EQ(TextAt(root, "root/TitleImage/TipText"), c.tip);
        EXPECT_EQ(TextAt(root, "root/ConfirmButton/Text"), c.confirm);
        std::vector<std::string> counts;
        // Rows must stand in the order the goods were given: {205, 2}, {202, 1} gives "X 2" and
        // then "X 1", although 202 is the smaller id.
        for (auto& item : panel->items) counts.push_back(item->countText->Text());
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(panel->container->ChildCount(), c.counts.size());
        // Each case closes its panel so that the next showing starts afresh. The items are read
        // through the same pointer afterwards, so the panel object has to outlive this call.
        Manager()->CloseUI(panel, nullptr, true);
        EXPECT_TRUE(panel->items.empty()) << "the rows went back to the cache";
    }
}

TEST_F(ShopPanelsTest, TheGainPanelCreditsOnceOnConfirmAndSkipsGoodsItDoesNotKnow) {
    Boot();
    // Non-zero starting counts show that confirming adds to what is owned instead of overwriting
    // it: 1 + 2 = 3 of goods 201 and 10 + 50 = 60 coins.
    user()->SetGoodsCount(201, 1);
    SetCoins(10);
    const Dic_int_int goods{{201, 2}, {kUnknown, 5}, {1, 50}};
    auto* panel = Open<UIGainGoodsPanel>(UIGainGoodsPanel::kPath, {goods, std::string("RateUsPanel")});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->items.size(), 2u) << "no slot for the unknown goods";
    EXPECT_TRUE(log_->ContainsSubstring("goods 999 is not in the goods table"));
    int calls = 0;
    std::vector<std::pair<int, int>> seen;
    // Keeps the goods in the order they arrive. The expected list is {201, 2}, {1, 50}, so the
    // callback gets the known goods in their given order, with 999 left out.
    panel->setCollectCallback([&](const Dic_int_int& got) {
        ++calls;
        seen.assign(got.begin(), got.end());
    });
    ClickAt(panel->GetNode(), "root/ConfirmButton");
    // The second press must change nothing. If it credited again, goods 201 would stand at 5 and
    // the coins at 110, and the callback would have run twice.
    ClickAt(panel->GetNode(), "root/ConfirmButton");
    EXPECT_EQ(user()->GetGoodsCount(201), 3);
    EXPECT_EQ(user()->Coins(), 60);
    EXPECT_EQ(user()->GetGoodsCount(kUnknown), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{201, 2}, {1, 50}}));
    EXPECT_EQ(Top<UIGainGoodsPanel>(UIGainGoodsPanel::kPath), nullptr);

    // A second showing without a callback credits again and calls nothing; closing another way credits nothing.
    panel = Open<UIGainGoodsPanel>(UIGainGoodsPanel::kPath, {Dic_int_int{{201, 1}}, std::string("RateUsPanel")});
    ASSERT_NE(panel, nullptr);
    // Confirms by a direct call this time. The count goes from 3 to 4, while calls stays at 1
    // because the callback belonged to the earlier showing.
    panel->OnConfirm();
    EXPECT_EQ(user()->GetGoodsCount(201), 4);
    EXPECT_EQ(calls, 1);
    panel = Open<UIGainGoodsPanel>(UIGainGoodsPanel::kPath, {std::map<int, int>{{201, 7}}, std::string("x")});
    ASSERT_NE(panel, nullptr);
    // Closing without confirming leaves the count at 4; crediting the 7 would have made it 11.
    Manager()->CloseUI(panel, nullptr, true);
    EXPECT_EQ(user()->GetGoodsCount(201), 4);

}

TEST_F(ShopPanelsTest, TheInfoPanelLeadsEachGoodsTypeToItsWayOfGettingMore) {
    Boot();
    struct Case {
        int goodsId;
        std::string label;  // a type without a way leaves the label as it was: first, the template's
        const char* opens;  // nullptr: nothing opens
    };
    // Goods 3 has to come first. It has no way to get more, so the label keeps its former text,
    // which is the template's empty one only before another case has set it.
    const Case cases[] = {
        {3, "", nullptr},
        {201, L("get_more"), UIModuleEnum::UIGetMoreGoodsPanel},
        {2, L("get_live"), UIModuleEnum::GameLifeSimplePanel},
        {1, L("get_coin"), UIModuleEnum::UIShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        user()->SetGoodsCount(c.goodsId, 4);
        // Collects the table rows that sell these goods, in table order. The info panel receives
        // them with the id and is expected to pass them on to the get-more panel.
        InventoryRows packs;
        for (const auto& row : Framework::Tables::TableInventory::GetAll())
            if (row->GoodsId == c.goodsId) packs.push_back(row);
        auto* info = Open<UIGoodsInfo>(UIGoodsInfo::kPath, {c.goodsId, packs});
        ASSERT_NE(info, nullptr);
        auto row = Framework::Tables::TableGoods::Get(c.goodsId);
        EXPECT_EQ(TextAt(info->GetNode(), "root/TitleImage/TitleText"), LanguageTool::Get(row->Name));
        EXPECT_EQ(TextAt(info->GetNode(), "root/Container/Count"), "4");
        EXPECT_EQ(TextAt(info->GetNode(), "root/Container/YouOwn"), L("you_own"));
        EXPECT_EQ(TextAt(info->GetNode(), "root/Container/Description"), LanguageTool::Get(row->Des));
        EXPECT_EQ(TextAt(info->GetNode(), "root/GetMoreButton/Text"), c.label);
        // Taken after the info panel opened, so an unchanged size means that the click itself
        // opened nothing.
        const size_t before = Manager()->UIList.size();
        ClickAt(info->GetNode(), "root/GetMoreButton");
        if (!c.opens) {
            EXPECT_EQ(Manager()->UIList.size(), before);
        } else {
            EXPECT_EQ(Manager()->curUI->m_TemplateName, c.opens);
            if (c.goodsId == 201) {
                auto* more = Top<UIGetMoreGoodsPanel>(UIGetMoreGoodsPanel::kPath);
                ASSERT_NE(more, nullptr);
                EXPECT_EQ(more->goodsPack, packs);
            }
            if (c.goodsId == 1) {
                EXPECT_TRUE(ShopPopupOpen());
            }
            // Closes whatever the button opened, so that the info panel is on top again for the
            // recount below. This also keeps a leftover panel from being curUI in the next case.
            Manager()->CloseUI(Manager()->curUI.Get(), nullptr, true);
        }
        // Back on top, the count is read again.
        user()->SetGoodsCount(c.goodsId, 9);
        // Calls the start hook by hand to stand for the return to the top. The count went from 4
        // to 9 meanwhile, so a label that was filled only once would fail.
        info->OnStart();
        EXPECT_EQ(TextAt(info->GetNode(), "root/Container/Count"), "9");
        Manager()->CloseUI(info, nullptr, true);
    }
}

TEST_F(ShopPanelsTest, AGetMorePackBuysWithExactlyItsPriceAndOpensTheShopWhenShort) {
    Boot();
    // Rocket packs: 3 for 1000, 6 for 1800 at "-10%".
    auto* panel = Open<UIGetMoreGoodsPanel>(UIGetMoreGoodsPanel::kPath, {101});
    ASSERT_NE(panel, nullptr);
    // Only the goods id was passed, without rows, so the panel has to find the two rocket packs in
    // the table by itself.
    ASSERT_EQ(panel->getMoreGoodsItem.size(), 2u);
    EXPECT_EQ(TextAt(panel->GetNode(), "root/title/titleText"), L("inventory"));
    EXPECT_EQ(TextAt(panel->GetNode(), "root/GoodsName"), L("goods_name_rocket"));
    UIGetMoreGoodsItem* three = panel->getMoreGoodsItem[0].Get();
    UIGetMoreGoodsItem* six = panel->getMoreGoodsItem[1].Get();
    EXPECT_EQ(TextAt(three->GetNode(), "Count"), "X 3");
    EXPECT_EQ(TextAt(three->GetNode(), "Buy/Text"), "1000");
    EXPECT_FALSE(ShownAt(three->GetNode(), "tips"));
    EXPECT_TRUE(ShownAt(six->GetNode(), "tips"));
    EXPECT_EQ(TextAt(six->GetNode(), "tips/Discount"), "-10%");

    user()->SetGoodsCount(101, 1);
    // One coin less than the price of six. The click must open the shop as a popup and leave both
    // coins and goods untouched.
    SetCoins(1799);
    ClickAt(six->GetNode(), "Buy");
    EXPECT_TRUE(ShopPopupOpen());
    EXPECT_EQ(user()->Coins(), 1799);
    EXPECT_EQ(user()->GetGoodsCount(101), 1);
    // The shop has to be gone before the next click, or the last check could not tell whether the
    // paid purchase opened it again.
    Manager()->CloseUI(UIShop::kPath, nullptr, true);

    // Exactly the price is enough: 1800 - 1800 leaves 0 coins, and 1 + 6 makes 7 rockets.
    SetCoins(1800);
    ClickAt(six->GetNode(), "Buy");
    EXPECT_EQ(user()->Coins(), 0);
    EXPECT_EQ(user()->GetGoodsCount(101), 7);
    EXPECT_EQ(Top<UIShop>(UIShop::kPath), nullptr);
}

TEST_F(ShopPanelsTest, TheShopShowsACardPerStoreRowAndBuysThroughTheStoreClient) {
    // Goods 999 in a pack's content is not in the goods table.
    Boot({{"Store", R"([
        {"Id": 1, "StoreId": "gold1", "Name": "Starter Pack", "Icon": "", "ShowLevel": 0, "Coin": 1000,
         "Content": "101:1,999:4,11:2", "NoAd": 1, "Price": 199, "Rank": 1},
        {"Id": 2, "StoreId": "gold2", "Name": "Coins", "Icon": "", "ShowLevel": 9, "Coin": 200, "Content": "",
         "NoAd": 0, "Price": 500, "Rank": 2},
        {"Id": 3, "StoreId": "gold3", "Name": "Big Pack", "Icon": "", "ShowLevel": 0, "Coin": 8000,
         "Content": "102:4", "NoAd": 0, "Price": 2990, "Rank": 3}])"}});
    GameConfig::Inst()->DebugEnable = true;  // the store client's own log lines
    auto* shop = Open<UIShop>(UIShop::kPath);
    ASSERT_NE(shop, nullptr);
    // All three rows get a card, row 2 with its ShowLevel of 9 included. The cards follow the
    // order of the table.
    ASSERT_EQ(shop->products.size(), 3u);
    auto* first = dynamic_cast<PackProduct*>(shop->products[0].Get());
    auto* coins = dynamic_cast<OnlyCoinProduct*>(shop->products[1].Get());
    auto* big = dynamic_cast<PackProduct*>(shop->products[2].Get());
    ASSERT_TRUE(first && coins && big) << "an empty content gets a coin card, any other a pack card";
    EXPECT_EQ(shop->firstPurchase.Get(), first);
    EXPECT_EQ(TextAt(shop->GetNode(), "root/TitleBg/Text"), L("shop"));
    EXPECT_TRUE(shop->imageBG->ActiveSelf()) << "opened without arguments it keeps its background";

    EXPECT_EQ(TextAt(first->GetNode(), "Content/Items/FlagTip/TitleBg/Title"), "Starter Pack");
    EXPECT_EQ(TextAt(first->GetNode(), "Content/Items/Coin/numText"), "1000");
    // Prices are held in cents and trailing zeros are dropped: 199 gives "$1.99", 500 gives "$5"
    // and 2990 gives "$29.9".
    EXPECT_EQ(TextAt(first->GetNode(), "PriceBtn/Text"), "$1.99");
    std::vector<std::string> lines;
    // Of "101:1,999:4,11:2" the first entry shows as a plain count, "x1", the second is dropped,
    // and the third shows as hours, "2h". The 1000 coins have a label of their own and are not
    // among these items.
    for (auto& item : first->items) lines.push_back(item->countText->Text());
    EXPECT_EQ(lines, (std::vector<std::string>{"x1", "2h"})) << "the unknown goods has no line";
    EXPECT_TRUE(log_->ContainsSubstring("goods 999 is not in the goods table"));
    EXPECT_EQ(TextAt(coins->GetNode(), "coin/coinNumText"), "200");
    EXPECT_EQ(TextAt(coins->GetNode(), "PriceBtn/Text"), "$5");
    EXPECT_EQ(TextAt(big->GetNode(), "PriceBtn/Text"), "$29.9");

    // The store is not started here: the client says so and starts it. The player then cancels in the
    // store, so nothing is bought here.
    sdk::store::Store::ScriptPurchase("cancelled");
    ClickAt(coins->GetNode(), "PriceBtn");
    // The log line carries the StoreId of the card that was clicked, which shows that each button
    // buys its own row.
    EXPECT_TRUE(log_->Contains("[I]> Purchaser Purchasing id:gold2"));
    ClickAt(first->GetNode(), "PriceBtn");
    EXPECT_TRUE(log_->Contains("[I]> Purchaser Purchasing id:gold1"));

    // After the first purchase the starter card goes at the next pause.
    Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>()->HasFirstPurchase(true);
    // Setting the flag alone does not hide the card of an open shop; it stays until OnPause. A
    // shop opened later hides it straight away, as the popup below shows.
    EXPECT_TRUE(first->GetNode()->ActiveSelf());
    shop->OnPause();
    EXPECT_FALSE(first->GetNode()->ActiveSelf());
    Manager()->CloseUI(shop, nullptr, true);

    auto* popup = Open<UIShop>(UIShop::kPath, {std::string("popup")});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->imageBG->ActiveSelf());
    EXPECT_FALSE(popup->firstPurchase->GetNode()->ActiveSelf()) << "hidden at once once bought";
    EXPECT_EQ(PriceText(99), "$0.99");
    EXPECT_EQ(PriceText(1050), "$10.5");
}

TEST_F(ShopPanelsTest, TheInventoryGroupsPacksByGoodsAndShowsCountsMarksAndLocks) {
    // Goods 999 is not in the goods table.
    Boot({{"Inventory", R"([
        {"Id": 1, "GoodsId": 201, "Num": 3, "Price": 800, "Discount": "", "Description": ""},
        {"Id": 2, "GoodsId": 202, "Num": 1, "Price": 10, "Discount": "", "Description": ""},
        {"Id": 3, "GoodsId": 101, "Num": 3, "Price": 1000, "Discount": "", "Description": ""},
        {"Id": 4, "GoodsId": 201, "Num": 6, "Price": 1500, "Discount": "-5%", "Description": ""},
        {"Id": 5, "GoodsId": 999, "Num": 1, "Price": 1, "Discount": "", "Description": ""},
        {"Id": 6, "GoodsId": 201, "Num": 9, "Price": 2000, "Discount": "", "Description": ""}])"}});
    // Level 5 lies between the two unlock levels, so one showing covers an open tile and a locked
    // one.
    user()->Level(5);
    // Setting a count leaves no new mark, while changing it does. So 2 set plus 2 changed gives 4
    // owned but only 2 new.
    user()->SetGoodsCount(201, 2);
    user()->SetGoodsCount(kUnknown, 3);
    user()->ChangeGoodsCount(201, 2);
    user()->ChangeGoodsCount(101, 1);
    user()->ChangeGoodsCount(101, -1);

    auto* inventory = Open<UIInventory>(UIInventory::kPath);
    ASSERT_NE(inventory, nullptr);
    StepFrames(1);  // its start
    EXPECT_EQ(TextAt(inventory->GetNode(), "root/bg/TitleBg/Text"), L("items"));
    std::vector<int> tiles;
    for (auto& tile : inventory->inventoryItems) tiles.push_back(tile->goodsId);
    // Goods 201 has three rows but one tile, placed at its first row. Goods 999 gets no tile.
    EXPECT_EQ(tiles, (std::vector<int>{201, 202, 101})) << "in the order the goods first appear";
    EXPECT_TRUE(log_->ContainsSubstring("UIInventory: goods 999 is not in the goods table"));
    EXPECT_TRUE(log_->ContainsSubstring("the profile holds 3 of goods 999"));
    UIInventoryItem* hammer = inventory->inventoryItems.front().Get();
    UIInventoryItem* rocket = inventory->inventoryItems.back().Get();
    std::vector<int> packs;
    for (auto& row : hammer->inventories) packs.push_back(row->Id);
    // The packs of one goods are gathered although rows of other goods lie between them.
    EXPECT_EQ(packs, (std::vector<int>{1, 4, 6}));

    // Hammer (unlocks at 3): 4 owned, 2 new. Rocket (unlocks at 7): +1 then -1 is not new.
    EXPECT_EQ(TextAt(hammer->GetNode(), "Count"), "4");
    EXPECT_TRUE(ShownAt(hammer->GetNode(), "tips"));
    EXPECT_EQ(TextAt(hammer->GetNode(), "tips/newCount"), "2");
    EXPECT_FALSE(ShownAt(hammer->GetNode(), "Lock"));
    EXPECT_FALSE(ShownAt(rocket->GetNode(), "tips"));
    EXPECT_TRUE(ShownAt(rocket->GetNode(), "Lock"));
    // The marks leave the profile during the showing, but the tile still displays its 2, because
    // the label was filled before.
    EXPECT_TRUE(user()->NewGoods().empty()) << "the marks are seen on one showing";

    // A locked tile answers with the level it needs and must not open the info panel.
    ClickAt(rocket->GetNode(), "Image");
    ASSERT_TRUE(Manager()->customMessage);
    EXPECT_EQ(Manager()->customMessage->textMessage->Text(), "Lv.7");
    EXPECT_EQ(Top<UIGoodsInfo>(UIGoodsInfo::kPath), nullptr);
    ClickAt(hammer->GetNode(), "Image");
    auto* info = Top<UIGoodsInfo>(UIGoodsInfo::kPath);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->goodsId, 201);
    // The tile hands over its own group of packs, so the info panel can pass them on without
    // another search.
    EXPECT_EQ(info->goodsPack, hammer->inventories);
    Manager()->CloseUI(info, nullptr, true);

    // Shown again, the marks are gone.
    inventory->OnStart();
    EXPECT_FALSE(ShownAt(hammer->GetNode(), "tips"));
}

TEST_F(ShopPanelsTest, AsHomePagesTheShopAndInventoryHandSidewaysDragsToThePagerAndHaveNoClose) {
    Boot();
    auto* home = Open<UIHome>(UIHome::kPath);
    ASSERT_NE(home, nullptr);
    // Gives the home panel time to start and build its pages; the embedded panels are read from
    // the pages only after that.
    StepFrames(30);
    auto* shop = dynamic_cast<UIShop*>(home->pages[0]->pageUI.Get());
    auto* inventory = dynamic_cast<UIInventory*>(home->pages[2]->pageUI.Get());
    ASSERT_TRUE(shop && inventory);
    EXPECT_EQ(shop->products.size(), static_cast<size_t>(Framework::Tables::TableStore::Count()));
    EXPECT_FALSE(inventory->inventoryItems.empty());
    for (HVScrollRect* list : {shop->hvScrollRect.Get(), inventory->hvScrollRect.Get()}) {
        ASSERT_NE(list, nullptr);
        // The inner lists must point at the home pager itself, since that is where they hand a
        // sideways drag.
        EXPECT_EQ(list->parentScroll.Get(), home->scrollRect.Get());
    }
    EXPECT_EQ(engine::ui::Rect::Of(*shop->hvScrollRect->GetNode()).OffsetMin().y, UIShop::kHomeTabBarHeight)
        << "the list ends above the tab bar";
    EXPECT_FALSE(shop->closeBtn->GetNode()->ActiveSelf());
    EXPECT_FALSE(inventory->closeBtn->GetNode()->ActiveSelf());
    // An embedded shop is not a popup, so it keeps its background.
    EXPECT_TRUE(shop->imageBG->ActiveSelf());
}

}  // namespace
