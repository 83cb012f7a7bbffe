/*
 * Holds the helpers shared by the goods screens, plus three panels: one that credits earned goods,
 * one that describes a goods, and one that sells packs of it for coins. Ids are checked against
 * the goods table before display, and rows are borrowed from the resource cache and recycled on
 * close or refill. From the info panel, the goods type decides whether the player goes on to the
 * packs, the lives panel or the shop. Changes to coins and goods go through UserInfo and wait
 * until the stored profile is loaded.
 */
#include "home/GoodsPanels.h"

#include <any>
#include <exception>
#include <map>
#include <utility>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/UIInventory.h"
#include "home/UIShop.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/MatchUI_Utils.h"
#include "ui/UIManager.h"
#include "ui/UiTables.h"

using Framework::Tables::TableGoods;
using Framework::Tables::TableInventory;

namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }

// Accepts both map types an opener may pass. The pointer form of any_cast gives null on a type
// mismatch instead of throwing, so an argument of another type ends as an empty map.
Dic_int_int GoodsOf(const std::any& arg) {
    if (const auto* ordered = std::any_cast<Dic_int_int>(&arg)) return *ordered;
    Dic_int_int out;
    if (const auto* sorted = std::any_cast<std::map<int, int>>(&arg))
        for (const auto& [id, n] : *sorted) out[id] = n;
    return out;
}

InventoryRows PacksOf(const UIArgs& args, int goodsId) {
    // Rows handed in by the opener win, even when the list is empty. The table is searched only if
    // the second argument is absent or of another type.
    if (args.size() > 1)
        if (const auto* rows = std::any_cast<InventoryRows>(&args[1])) return *rows;
    // Opened with the goods id alone: its packs from the table.
    InventoryRows out;
    if (!Table::Inited) return out;
    // A table that can't be read costs the panel its packs but doesn't stop it from opening.
    try {
        for (const auto& row : TableInventory::GetAll())
            if (row && row->GoodsId == goodsId) out.push_back(row);
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Format("the inventory table cannot be read: {0}", std::string(e.what())));
    }
    return out;
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (c) c->GetNode()->SetActive(on);
}

// Pairs a goods id with the language keys of its name and description, for the gain panel when the
// home screen opens it. Id 202, for example, gives "remove_row" and "row_des".
struct BoosterTip {
    int goodsId;
    const char* name;
    const char* tip;
};
constexpr BoosterTip kBoosterTips[] = {
    {201, "remove_single", "one_cube_des"},
    {202, "remove_row", "row_des"},
    {203, "remove_column", "column_des"},
    {205, "remove_shuffle", "all_cube_des"},
};

}  // namespace

// ---- shared helpers

std::shared_ptr<TableGoods> goodsui::KnownGoods(int goodsId, const std::string& who) {
    std::shared_ptr<TableGoods> row;
    if (Table::Inited) {
        try {
            row = TableGoods::Get(goodsId);
        } catch (const std::exception& e) {
            engine::Log::Warning(engine::Format("{0}: the goods table cannot be read: {1}", who, std::string(e.what())));
            return nullptr;
        }
    }
    if (!row) engine::Log::Warning(engine::Format("{0}: goods {1} is not in the goods table, skipped", who, goodsId));
    return row;
}

std::string goodsui::IconPath(const TableGoods& row) {
    return row.Icon ? MatchUI_Utils::kIconFolder + "/goods_" + *row.Icon : std::string();
}

// An unknown goods or a row without an icon leaves the image's current sprite in place.
void goodsui::SetIcon(const engine::Ref<engine::ui::Image>& image, int goodsId, const std::string& who) {
    if (!image) return;
    if (auto row = KnownGoods(goodsId, who); row && row->Icon) image->SetSpritePath(IconPath(*row));
}

std::string goodsui::Text(const std::optional<std::string>& key) {
    return UiTables::Inited() ? LanguageTool::Get(key) : std::string();
}

void goodsui::SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void goodsui::Bind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (!button) return;
    // Removing the same delegate before adding it keeps one listener per handler when a panel
    // binds again, as the gain panel does on each SetData. Without this, one press would run the
    // handler several times.
    button->Clicked().RemoveListener(click);
    button->Clicked().AddListener(click);
}

void goodsui::Unbind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (button) button->Clicked().RemoveListener(click);
}

bool goodsui::ProfileReady() { return Framework::Storage::StorageManager::Inst()->Inited(); }

void goodsui::OpenShopPopup() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIShop, false, {std::string("popup")});
}

// ---- gain panel

void AwardItem::OnCreate() {
    goodsIcon = ChildComponent<engine::ui::Image>(GetNode(), "Icon");
    countText = ChildComponent<engine::ui::Label>(GetNode(), "Text");
}

void AwardItem::setData(int goodsId, int count) {
    goodsui::SetText(countText, "X " + std::to_string(count));
    goodsui::SetIcon(goodsIcon, goodsId, "AwardItem");
}

void UIGainGoodsPanel::OnAwake() {
    engine::Node* root = GetNode();
    container = engine::Ref<engine::Node>(root->Find("root/Container"));
    ConfirmButton = ChildComponent<engine::ui::Button>(root, "root/ConfirmButton");
    ConfirmButtonText = ChildComponent<engine::ui::Label>(root, "root/ConfirmButton/Text");
    titleText = ChildComponent<engine::ui::Label>(root, "root/TitleImage/TitleText");
    tipText = ChildComponent<engine::ui::Label>(root, "root/TitleImage/TipText");
    nameText = ChildComponent<engine::ui::Label>(root, "root/TitleImage/NameText");
}

// Prepares a new showing: old rows go back to the cache, the credit guard is reset, and the goods
// are filtered before anything is drawn. The opener's name then picks the title and tells whether
// the tip and name lines are visible.
void UIGainGoodsPanel::SetData(const UIArgs& args) {
    using goodsui::Text;
    RecycleItems();
    // Reset here so that a reused panel can credit its new goods.
    credited_ = false;
    // Goods the table does not know are neither shown nor credited.
    goods.clear();
    for (const auto& [id, n] : args.empty() ? Dic_int_int{} : GoodsOf(args[0]))
        if (goodsui::KnownGoods(id, "UIGainGoodsPanel")) goods[id] = n;
    const std::string source = UIArg<std::string>(args, 1);
    // Tested after filtering, so only a goods that will be credited can change the button text to
    // "play_on". The id is read only once the tables are loaded.
    hasAddMove = Table::Inited && goods.count(Table::GoodsId.Add5Moves()) > 0;

    // The default tip, which the wheel shows as it is. The home branch replaces it when a goods
    // has an entry in kBoosterTips, and the remaining branches hide the line.
    goodsui::SetText(tipText, Text("come_back"));
    Show(nameText, false);
    bool tipLine = false;
    if (source == "Prefab/UI/UIWheel") {
        goodsui::SetText(titleText, Text("booster_wheel"));
        tipLine = true;
    } else if (source == UIModuleEnum::UIHome) {
        goodsui::SetText(titleText, Text("booster_new"));
        Show(nameText, true);
        // There is one name label for all the goods, so with several matches the last one visited
        // sets both texts.
        for (const auto& [id, n] : goods)
            for (const BoosterTip& b : kBoosterTips)
                if (b.goodsId == id) {
                    goodsui::SetText(nameText, Text(b.name));
                    goodsui::SetText(tipText, Text(b.tip));
                }
        tipLine = true;
    } else if (source == UIModuleEnum::UILoginReward) {
        goodsui::SetText(titleText, Text("treat_calendar"));
    } else {
        goodsui::SetText(titleText, Text("free_booster"));
    }
    Show(tipText, tipLine);

    for (const auto& [id, n] : goods)
        if (auto* item = goodsui::TakeRow<AwardItem>(AwardItem::kPath, container.Get())) {
            item->setData(id, n);
            items.emplace_back(item);
        }
    goodsui::SetText(ConfirmButtonText, Text(hasAddMove ? "play_on" : "claim"));
    goodsui::Bind(ConfirmButton, {this, &UIGainGoodsPanel::OnConfirm});
}

// Credits the goods, closes the panel and then tells the opener. A press before the profile is
// loaded returns without setting the guard, so a later press still works.
void UIGainGoodsPanel::OnConfirm() {
    if (credited_ || !goodsui::ProfileReady()) return;
    // Set before crediting, so a second press while the panel is closing adds nothing.
    credited_ = true;
    for (const auto& [id, n] : goods) User()->ChangeGoodsCount(id, n, WrenfoldPos::Unknown);
    Close(false);
    // The member is emptied before the call, so the callback runs once and isn't carried over to
    // the next showing. It gets the filtered goods, which are the ones credited.
    if (auto callback = std::exchange(collectCallback, nullptr)) callback(goods);
}

// Used both before a refill and on close. Clearing the list keeps the same row from being recycled
// twice.
void UIGainGoodsPanel::RecycleItems() {
    for (auto& item : items)
        if (item) Framework::Asset::Res::Recycle(item->GetNode());
    items.clear();
}

void UIGainGoodsPanel::OnClose() {
    goodsui::Unbind(ConfirmButton, {this, &UIGainGoodsPanel::OnConfirm});
    RecycleItems();
}

// ---- goods info

void UIGoodsInfo::OnAwake() {
    engine::Node* root = GetNode();
    titleTxt = ChildComponent<engine::ui::Label>(root, "root/TitleImage/TitleText");
    coutTxt = ChildComponent<engine::ui::Label>(root, "root/Container/Count");
    YouOwn = ChildComponent<engine::ui::Label>(root, "root/Container/YouOwn");
    desTxt = ChildComponent<engine::ui::Label>(root, "root/Container/Description");
    icon = ChildComponent<engine::ui::Image>(root, "root/Container/GoodsIcon");
    getMoreButton = ChildComponent<engine::ui::Button>(root, "root/GetMoreButton");
    close_ = ChildComponent<engine::ui::Button>(root, "root/CloseButton");
    goodsui::SetText(YouOwn, goodsui::Text("you_own"));
    goodsui::Bind(close_, {this, &UIGoodsInfo::CloseClick});
    goodsui::Bind(getMoreButton, {this, &UIGoodsInfo::showGetMorePanel});
}

// Resets the goods type and known_ before filling the labels, so that nothing from a previous
// goods steers the button or the count refresh in OnStart.
void UIGoodsInfo::SetData(const UIArgs& args) {
    goodsId = UIArg<int>(args, 0);
    goodsPack = PacksOf(args, goodsId);
    // Type 0 matches no case in showGetMorePanel, so the button does nothing when the goods is
    // unknown.
    goodsType = 0;
    auto row = args.empty() ? nullptr : goodsui::KnownGoods(goodsId, "UIGoodsInfo");
    known_ = row != nullptr;
    if (!row) return;
    goodsui::SetText(titleTxt, goodsui::Text(row->Name));
    if (goodsui::ProfileReady()) goodsui::SetText(coutTxt, std::to_string(User()->GetGoodsCount(goodsId)));
    goodsui::SetText(desTxt, goodsui::Text(row->Des));
    if (icon && row->Icon) icon->SetSpritePath(goodsui::IconPath(*row));
    goodsType = row->GoodsType;
    // The labels must agree with the switch in showGetMorePanel: 1 opens the packs, 2 the lives
    // panel and 3 the shop. A type outside these gives null and leaves the button text alone.
    const char* label = goodsType == 1 ? "get_more" : goodsType == 2 ? "get_live" : goodsType == 3 ? "get_coin" : nullptr;
    if (label && getMoreButton)
        goodsui::SetText(ChildComponent<engine::ui::Label>(getMoreButton->GetNode(), "Text"), goodsui::Text(label));
}

// Reads the count again at start, for a known goods only. This also fills it in if the profile was
// not yet loaded during SetData.
void UIGoodsInfo::OnStart() {
    if (known_ && goodsui::ProfileReady()) goodsui::SetText(coutTxt, std::to_string(User()->GetGoodsCount(goodsId)));
}

void UIGoodsInfo::showGetMorePanel() {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    switch (goodsType) {
        case 1:
            // Passes on the rows already gathered, so the next panel doesn't search the table
            // again.
            ui->ShowUI(UIModuleEnum::UIGetMoreGoodsPanel, false, {goodsId, goodsPack});
            break;
        case 2:
            ui->ShowUI(UIModuleEnum::GameLifeSimplePanel);
            break;
        case 3:
            goodsui::OpenShopPopup();
            break;
        default:
            break;
    }
}

void UIGoodsInfo::CloseClick() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(this);
}

// ---- get-more panel

void UIGetMoreGoodsItem::OnCreate() {
    engine::Node* node = GetNode();
    Icon = ChildComponent<engine::ui::Image>(node, "Icon");
    count = ChildComponent<engine::ui::Label>(node, "Count");
    price = ChildComponent<engine::ui::Label>(node, "Buy/Text");
    discount = ChildComponent<engine::ui::Label>(node, "tips/Discount");
    button = ChildComponent<engine::ui::Button>(node, "Buy");
    // Bound once per instance and released in OnDestroy. setData only swaps the pack, so a row
    // taken from the cache again keeps its single listener.
    goodsui::Bind(button, {this, &UIGetMoreGoodsItem::OnClick});
}

void UIGetMoreGoodsItem::OnDestroy() { goodsui::Unbind(button, {this, &UIGetMoreGoodsItem::OnClick}); }

// Stores the pack that OnClick will sell. With a null pack only the icon is set, and a click does
// nothing.
void UIGetMoreGoodsItem::setData(int id, std::shared_ptr<TableInventory> pack) {
    goodsId = id;
    inventory = std::move(pack);
    goodsui::SetIcon(Icon, goodsId, "UIGetMoreGoodsItem");
    if (!inventory) return;
    goodsui::SetText(count, "X " + std::to_string(inventory->Num));
    goodsui::SetText(price, std::to_string(inventory->Price));
    const std::string off = inventory->Discount.value_or("");
    // Set both ways, because a reused row may still show or hide the discount tag of its previous
    // pack.
    Show(GetNode()->Find("tips"), !off.empty());
    if (!off.empty()) goodsui::SetText(discount, off);
}

// Buys the pack at once if the coins suffice, and otherwise opens the shop without changing
// anything. A balance equal to the price is enough: 100 coins buy a pack of 100 and leave 0.
void UIGetMoreGoodsItem::OnClick() {
    if (!inventory || !goodsui::ProfileReady()) return;
    UserInfo* user = User();
    if (user->Coins() < inventory->Price) {
        goodsui::OpenShopPopup();
        return;
    }
    // The price is taken as a negative addition, after the check above has made sure the balance
    // covers it.
    user->AddCoin(-inventory->Price);
    user->ChangeGoodsCount(inventory->GoodsId, inventory->Num);
}

void UIGetMoreGoodsPanel::OnAwake() {
    engine::Node* root = GetNode();
    goodsName = ChildComponent<engine::ui::Label>(root, "root/GoodsName");
    desTxt = ChildComponent<engine::ui::Label>(root, "root/Description");
    icon = ChildComponent<engine::ui::Image>(root, "root/GoodsIcon");
    container = engine::Ref<engine::Node>(root->Find("root/Container"));
    titleText = ChildComponent<engine::ui::Label>(root, "root/title/titleText");
    close_ = ChildComponent<engine::ui::Button>(root, "root/CloseButton");
    goodsui::Bind(close_, {this, &UIGetMoreGoodsPanel::CloseClick});
}

void UIGetMoreGoodsPanel::SetData(const UIArgs& args) {
    // Rows of an earlier showing go back first, or the new packs would be listed below them.
    RecycleItems();
    goodsId = UIArg<int>(args, 0);
    goodsPack = PacksOf(args, goodsId);
    goodsui::SetText(titleText, goodsui::Text("inventory"));
    auto row = args.empty() ? nullptr : goodsui::KnownGoods(goodsId, "UIGetMoreGoodsPanel");
    // The heading depends on the goods row, but the pack list below doesn't: packs are still shown
    // when this lookup fails.
    if (row) {
        goodsui::SetText(goodsName, goodsui::Text(row->Name));
        goodsui::SetText(desTxt, goodsui::Text(row->Des));
        if (icon && row->Icon) icon->SetSpritePath(goodsui::IconPath(*row));
    }
    for (const auto& pack : goodsPack) {
        // Each pack is checked by its own goods id, since rows handed in by the opener need not
        // match goodsId.
        if (!pack || !goodsui::KnownGoods(pack->GoodsId, "UIGetMoreGoodsPanel")) continue;
        if (auto* item = goodsui::TakeRow<UIGetMoreGoodsItem>(UIGetMoreGoodsItem::kPath, container.Get())) {
            item->setData(pack->GoodsId, pack);
            getMoreGoodsItem.emplace_back(item);
        }
    }
}

void UIGetMoreGoodsPanel::RecycleItems() {
    for (auto& item : getMoreGoodsItem)
        if (item) Framework::Asset::Res::Recycle(item->GetNode());
    getMoreGoodsItem.clear();
}

void UIGetMoreGoodsPanel::OnClose() { RecycleItems(); }

void UIGetMoreGoodsPanel::CloseClick() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(this);
}

// ---- registration


void RegisterGoodsPanels() {
    using engine::ComponentRegistry;
    RegisterPanel<UIGainGoodsPanel>("UIGainGoodsPanel");
    RegisterPanel<UIGoodsInfo>("UIGoodsInfo");
    RegisterPanel<UIGetMoreGoodsPanel>("UIGetMoreGoodsPanel");
    RegisterPanel<UIShop>("UIShop");
    RegisterPanel<UIInventory>("UIInventory");
    ComponentRegistry::Register<AwardItem>("AwardItem");
    ComponentRegistry::Register<UIGetMoreGoodsItem>("UIGetMoreGoodsItem");
    ComponentRegistry::Register<UIInventoryItem>("UIInventoryItem");
    ComponentRegistry::Register<OnlyCoinProduct>("OnlyCoinProduct");
    ComponentRegistry::Register<PackProduct>("PackProduct");
    ComponentRegistry::Register<PackProductItem>("PackProductItem");
}
