#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/Res.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "core/TableCells.h"
#include "engine/Node.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "tables/TableGoods.h"
#include "tables/TableInventory.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

using InventoryRows = std::vector<std::shared_ptr<Framework::Tables::TableInventory>>;

namespace goodsui {

// The goods row, or null (logged with who asked) for an id the goods table does not know.
std::shared_ptr<Framework::Tables::TableGoods> KnownGoods(int goodsId, const std::string& who);
// "Match3Submodule/Export/Texture/public/goods_" and the row's icon; empty without an icon.
std::string IconPath(const Framework::Tables::TableGoods& row);
void SetIcon(const engine::Ref<engine::ui::Image>& image, int goodsId, const std::string& who);
// The language text, or empty before the tables are read.
std::string Text(const std::optional<std::string>& key);
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text);
void Bind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click);
void Unbind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click);
// Takes an instance of the template from the resource cache with its component T, parented to
// parent with scale one and no rotation; null (logged) when either is missing.
template <class T>
T* TakeRow(const std::string& path, engine::Node* parent) {
    namespace res = Framework::Asset;
    engine::Node* node = res::Res::Inited() ? res::Res::LoadResource<engine::Node>(path, true) : nullptr;
    T* row = node ? node->GetComponent<T>() : nullptr;
    if (!row || !parent) {
        engine::Log::Warning(engine::Format("no row {0} to show", path));
        if (node) res::Res::Recycle(node);
        return nullptr;
    }
    node->SetParent(parent, false);
    node->SetLocalScale(engine::Vec3::One());
    node->SetLocalEulerAngles(engine::Vec3::Zero());
    node->SetActive(true);
    return row;
}
// True once the stored profile is loaded: before it, counts are not shown and nothing is bought.
bool ProfileReady();
// The shop over the current screen, as every screen short of coins opens it.
void OpenShopPopup();

}  // namespace goodsui

// The row of one goods in the gain panel.
class AwardItem final : public engine::Component {
public:
    static inline const std::string kPath = "Prefab/UIComponent/AwardItem";
    engine::Ref<engine::ui::Image> goodsIcon;
    engine::Ref<engine::ui::Label> countText;

    void setData(int goodsId, int count);

protected:
    void OnCreate() override;
};

// Shows goods just earned and credits them when the player confirms: arguments [goods id -> count
// (a Dic_int_int or a std::map<int, int>), the opener's name].
class UIGainGoodsPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIGainGoodsPanel;

    engine::Ref<engine::Node> container;
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::ui::Label> ConfirmButtonText, titleText, tipText, nameText;
    std::function<void(const Dic_int_int&)> collectCallback;
    Dic_int_int goods;
    std::vector<engine::Ref<AwardItem>> items;
    bool hasAddMove = false;

    void setCollectCallback(std::function<void(const Dic_int_int&)> callback) { collectCallback = std::move(callback); }

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void OnConfirm();

private:
    void RecycleItems();
    // The goods are credited once per showing, however often the button is pressed.
    bool credited_ = false;
};

// One goods of the inventory: its name, count and description, and the way to get more of it.
// Arguments [goods id, its pack rows (InventoryRows)].
class UIGoodsInfo final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIGoodsInfo;

    engine::Ref<engine::ui::Label> titleTxt, coutTxt, YouOwn, desTxt;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> getMoreButton;
    int goodsType = 0;
    int goodsId = 0;
    InventoryRows goodsPack;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnStart() override;
    void showGetMorePanel();
    void CloseClick();

private:
    engine::Ref<engine::ui::Button> close_;
    bool known_ = false;
};

// One coin-priced pack of a goods.
class UIGetMoreGoodsItem final : public engine::Component {
public:
    static inline const std::string kPath = "Prefab/UI/UIInventory/UIGetMoreGoodsItem";

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Label> count, price, discount;
    engine::Ref<engine::ui::Button> button;
    int goodsId = 0;
    std::shared_ptr<Framework::Tables::TableInventory> inventory;

    void setData(int goodsId, std::shared_ptr<Framework::Tables::TableInventory> inventory);
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// The coin-priced packs of one goods, a row each. Arguments as for UIGoodsInfo.
class UIGetMoreGoodsPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIGetMoreGoodsPanel;

    engine::Ref<engine::ui::Label> goodsName, desTxt, titleText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Node> container;
    int goodsId = 0;
    InventoryRows goodsPack;
    std::vector<engine::Ref<UIGetMoreGoodsItem>> getMoreGoodsItem;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void CloseClick();

private:
    void RecycleItems();
    engine::Ref<engine::ui::Button> close_;
};

// The goods panels, the shop with its cards and the inventory with its tiles.
void RegisterGoodsPanels();
