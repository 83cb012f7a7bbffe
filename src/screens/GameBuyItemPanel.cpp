/*
 * Shows one booster with its price and turns coins into that booster. SetData resolves the goods
 * and bundle ids into a price and a count, and BuyClick later works from those stored values
 * without reading the bundle again. A price of 0 marks an offer that can't be bought. A finished
 * purchase is announced through EventManager, which is how a FrontBoosterItem slot learns that it
 * can select itself.
 */
#include "screens/GameBuyItemPanel.h"

#include <any>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/InLevelPanelParts.h"
#include "tables/Table.h"
#include "tables/TableGoodsBundle.h"
#include "ui/MatchUI_Utils.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// False as well while the resource system isn't initialized, so the caller then falls back to the
// plain icon.
bool SpriteThere(const std::string& path) {
    return Framework::Asset::Res::Inited() && Framework::Asset::Res::LoadResource<engine::Sprite>(path, true);
}

}  // namespace

// An id outside the list, such as 204, gives an empty key, and SetData then shows a fixed text
// instead of a translated one.
std::string GameBuyItemPanel::DescriptionKey(int id) {
    switch (id) {
        case 101: return "select_rocket";
        case 102: return "select_bomb";
        case 103: return "select_magent";
        case 201: return "one_cube_des";
        case 202: return "row_des";
        case 203: return "column_des";
        case 205: return "all_cube_des";
        default: return {};
    }
}

void GameBuyItemPanel::OnAwake() {
    engine::Node* root = GetNode();
    close_ = ChildComponent<engine::ui::Button>(root, "BaseBoard/ColseButton");
    title_ = ChildComponent<engine::ui::Label>(root, "BaseBoard/ItemNameText");
    icon_ = ChildComponent<engine::ui::Image>(root, "BgImage/ItemImage");
    description_ = ChildComponent<engine::ui::Label>(root, "BgImage/DescriptionText");
    priceText_ = ChildComponent<engine::ui::Label>(root, "BuyButton/GreenImage/Layout/CountText");
    buyText_ = ChildComponent<engine::ui::Label>(root, "BuyButton/GreenImage/Layout/Text");
    buy_ = ChildComponent<engine::ui::Button>(root, "BuyButton/GreenImage");
}

void GameBuyItemPanel::SetData(const UIArgs& args) {
    // The buttons are bound before the table check below, so the panel can be closed even when no
    // tables are loaded.
    inlevel::Bind(buy_, {this, &GameBuyItemPanel::BuyClick});
    inlevel::Bind(close_, {this, &GameBuyItemPanel::CloseClick});
    goodsId = UIArg<int>(args, 0);
    packageId = UIArg<int>(args, 1);
    // Cleared first so that an early return can't leave the previous offer's price for BuyClick.
    price = 0;
    count = 0;
    if (!Table::Inited) return;
    auto bundle = Framework::Tables::TableGoodsBundle::Get(packageId);
    // The later at() call relies on this check, since it would throw for goods the bundle doesn't
    // contain.
    const bool sold = bundle && bundle->Content && bundle->Content->count(goodsId);
    if (sold) {
        price = bundle->Price;
        count = bundle->Content->at(goodsId);
    } else {
        // Shown, but the buy does nothing at a price of 0.
        DebugUtil::LogError("GameBuyItemPanel: goods bundle {0} does not sell goods {1}", packageId, goodsId);
    }
    SetText(buyText_, inlevel::Text("buy"));
    const std::string key = DescriptionKey(goodsId);
    SetText(description_, key.empty() ? std::string("Goods Description") : inlevel::Text(key));
    auto row = Framework::Tables::TableGoods::Get(goodsId);
    SetText(title_, row && row->Name ? inlevel::Text(*row->Name) : std::string());
    if (icon_ && row && row->Icon) {
        const std::string folder = MatchUI_Utils::kIconFolder + "/";
        const std::string show = folder + "goods_show_" + *row->Icon;
        // The larger choice is by file name: an icon named "x" uses "goods_show_x" if that sprite
        // loads, and "goods_x" if not.
        icon_->SetSpritePath(SpriteThere(show) ? show : folder + "goods_" + *row->Icon);
        icon_->SetNativeSize();
    }
    SetText(priceText_, std::to_string(price));
}

void GameBuyItemPanel::BuyClick() {
    // A positive price also proves that SetData found the bundle, so goodsId and count belong to a
    // real offer.
    if (price <= 0) return;
    UserInfo* user = User();
    // Having exactly the price is enough: at a price of 100, 100 coins buy and 99 open the shop.
    if (user->Coins() < price) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIShop, false, {std::string("popup")});
        return;
    }
    user->ChangeGoodsCount(Table::GoodsId.Coin(), -price, WrenfoldPos::BuyItemCostCoin);
    user->ChangeGoodsCount(goodsId, count, WrenfoldPos::BuyItemAddItem);
    if (auto cue = Table::EffectAndSound.Get(kBuySoundRow)) SoundPlay::PlaySFX(cue->Sound_ID);
    // Must come after the goods are added: a listening slot selects itself on this event, and with
    // a stock still at 0 it would open the buy panel again.
    if (EventManager* events = EventManager::Inst()) events->Fire(EventManagerType::BuyBoosterSuccess, goodsId);
    Close(false);
}

void GameBuyItemPanel::CloseClick() { Close(false); }

void GameBuyItemPanel::OnEscape() { CloseClick(); }

// Takes back the bindings made in SetData, so the next opening starts with one handler per button.
void GameBuyItemPanel::OnClose() {
    inlevel::Unbind(buy_, {this, &GameBuyItemPanel::BuyClick});
    inlevel::Unbind(close_, {this, &GameBuyItemPanel::CloseClick});
}
