#pragma once

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"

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
    ItemColor _color = ItemColor::Unknown;
    engine::Ref<engine::SpriteRenderer> iconRender;
};

}  // namespace Vexmor::GameCore
