#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

class ILevelGoal;

namespace engine::ui {
class Label;
}
namespace Vexmor::GameCore {
class ContentAnimator;
}

// A goal counter of the level screens: an icon and a number until the goal is done, then the
// complete mark.
class TargetCounter : public engine::Component {
public:
    static constexpr int kEffectRow = 44;
    static inline const std::string kIconFolder = "Match3Submodule/Export/Texture/public";

    // The number's text.
    engine::Ref<engine::ui::Label> counter;
    // What flying goal icons aim at.
    engine::Ref<engine::Node> nodeTarget;
    // The complete mark, child "CompleteBG".
    engine::Ref<engine::Node> targetComplete;
    // The counter's own clip player, null when its template has none.
    engine::Ref<Vexmor::GameCore::ContentAnimator> animator;
    // The goal it shows.
    ILevelGoal* mode = nullptr;
    bool complete = false;
    std::int32_t oldValue = 0;
    // The text on show.
    std::string value;

    void SetGoal(ILevelGoal* goal) { mode = goal; }
    // A change from a shown number above 0 plays the change effect; a text that is no number is
    // logged and leaves the counter as it was.
    virtual void ShowValue(const std::string& text);
    // Hides the number, pops the complete mark and plays the complete cue.
    virtual void Complete();
    // The aim of flying icons: the target node, or the counter itself.
    engine::Vec3 TargetPosition() const;
    std::vector<std::string> GetAnimationNames() const { return {"Complete"}; }
    // Shows "fetureIcon_" + name on the child "Icon"; without a name or a picture the counter shows
    // its number alone and the fault is logged once per name.
    bool SetIcon(const std::string& iconName);
    // Shows the goal icon of an element's table row; an element without a row or an icon leaves the
    // number alone, logged once per element.
    bool SetElementIcon(std::int32_t elementId);
    // How often the change effect played (the effect itself may be missing).
    int effectsPlayed() const { return effects_; }

protected:
    void OnCreate() override;

private:
    void PlayEffect();
    void PlayTargetCompleteAnim();
    int effects_ = 0;
};

class TargetCounterColor : public TargetCounter {
public:
    Vexmor::GameCore::ItemColor color() const { return _color; }
    // Stores the colour, tints the counter and shows the colour's icon.
    void color(Vexmor::GameCore::ItemColor value);

private:
    Vexmor::GameCore::ItemColor _color = Vexmor::GameCore::ItemColor::Unknown;
};

class TargetCounterIngredient : public TargetCounter {
public:
    // The picture of its goal's element (the goal's element id).
    void SetSprite(std::int32_t goalId);
};

void RegisterTargetCounterComponents();
