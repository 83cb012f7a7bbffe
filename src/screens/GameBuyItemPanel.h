#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// Sells one booster for coins: arguments [goods id, goods-bundle id]. The bundle's price buys its
// count of that goods; with too few coins the shop opens as a pop-up and the panel stays.
class GameBuyItemPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameBuyItemPanel;
    static constexpr int kBuySoundRow = 5;

    int goodsId = 0;
    int packageId = 0;
    int price = 0;
    int count = 0;

    // The description key of a goods id; empty for ids without one.
    static std::string DescriptionKey(int goodsId);

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void OnEscape() override;

    void BuyClick();
    void CloseClick();

private:
    engine::Ref<engine::ui::Button> close_, buy_;
    engine::Ref<engine::ui::Label> title_, description_, priceText_, buyText_;
    engine::Ref<engine::ui::Image> icon_;
};
