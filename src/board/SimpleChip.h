#pragma once

#include <optional>

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "engine/ui/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace Vexmor::GameCore {

// The plain coloured chip (element 21): coloured from the level file or at random from the
// session's colours.
class SimpleChip final : public IChip,
                         public IColored,
                         public IDestroyable,
                         public IDefaultSlotContent,
                         public INeedToBeSetup,
                         public IShuffled {
public:
    static constexpr int kElementId = 21;
    static constexpr int kDestroyEffectRow = 39;
    static constexpr float kDestroyEffectTime = 1.25f;

    // The start colour of the destruction burst's "lizi" particles for a chip colour; null for a
    // colour without one (the effect keeps its own).
    static std::optional<engine::ui::Color> BurstColor(ItemColor colour);

    ItemColor color() const override { return _color; }
    // Does not recolour the object; ISlotContent::Repaint does both.
    void setColor(ItemColor value) override { _color = value; }

    void Reset() override;
    int destroyReward() const override { return 1; }
    bool CanBeSetInNewSlot(const ::LevelDesign&, const ::SlotSettings&) override { return true; }
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    void HideCanClickTip() override;
    engine::Routine Destroying() override;

private:
    // The burst of effect row 39 on the chip's cell, coloured like the chip.
    void ShowDestroyEffect();

    ItemColor _color = ItemColor::Unknown;
    engine::Ref<engine::SpriteRenderer> iconRender;
};

}  // namespace Vexmor::GameCore
