#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

// Goods id and count in the opener's order.
using RewardList = std::vector<std::pair<int, int>>;

// One goods card: the goods icon and "+count".
class GoodsCardItem final : public engine::Component {
public:
    static inline const std::string kPath = "Prefab/UIComponent/GoodsCardItem";

    void setData(int goodsId, int count);
};

// Shows a set of goods as cards and credits all of them when it closes, however it closes:
// arguments [goods id -> count (an ordered dictionary, a map or a RewardList), isPurchase, credited].
// Only the collect button adds purchased coins to the purchase total. With credited the opener has
// credited and saved the goods (and coins bought) already, and the panel only shows them. More than
// nine goods are shown nine at a time: collect turns the page, then closes.
class GameRewardCardPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameRewardCardPanel;
    static constexpr int kSlots = 9;

    RewardList rewards;
    bool isPurchase = false;
    bool credited = false;
    std::vector<engine::Ref<GoodsCardItem>> cards;
    std::function<void()> collectCallBack;

    void setCollectCallBack(std::function<void()> callBack) { collectCallBack = std::move(callBack); }
    int page() const { return page_; }
    int pageCount() const;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;

    void CollectClick();

private:
    void ShowPage(int page);
    void RecycleCards();

    engine::Ref<engine::ui::Button> collect_;
    engine::Ref<engine::ui::Label> title_, collectText_;
    int page_ = 0;
};
