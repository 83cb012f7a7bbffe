#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Label;
class Rect;
}  // namespace engine::ui

// The armed booster's tip: a box slides down from the top of the level screen naming the booster and
// how to use it, over a dark mask; the board's cameras are raised above the mask meanwhile.
class BoosterTip final : public engine::Component {
public:
    static constexpr float kMaskAlpha = 0.8f;

    // The sliding box, child "infoBg".
    engine::Ref<engine::Node> titleContainer;
    engine::Ref<engine::ui::Image> boosterIcon;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> description;
    bool Initted = false;
    engine::Sequence ShowSequence;
    engine::Sequence HideSequence;
    // The box's anchored position when hidden: one box height above its template place.
    engine::Vec2 hideTargetPos{};
    engine::Vec2 originTipPos{};
    engine::ui::Rect* TitleTransform = nullptr;
    // The dark mask, child "Image", faded through its material.
    engine::Ref<engine::ui::Image> maskImage;
    // A booster is armed and the tip is meant to be shown; the cameras leave their raised order alone.
    bool selected = false;

    void Init();
    void show(std::int32_t goodsId);
    void Clear();
    void OnBoosterLaunch(const std::any&);
    void OnBoosterCancle(const std::any&);

    // The goods id a BoosterSelected argument carries, when it carries one.
    static std::optional<std::int32_t> GoodsIdOf(const std::any& arg);

protected:
    void OnDestroy() override { Clear(); }

private:
    void Hide();
    void PlayShow();
    void PlayHide();
    void StopSequences();
    void SetTexts(std::int32_t goodsId);
    void SetBoxPos(engine::Vec2 pos);
    engine::Vec2 BoxPos() const;
    float BoxHeight() const;
};
