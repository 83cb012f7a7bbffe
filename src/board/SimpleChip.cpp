#include "board/SimpleChip.h"

#include <exception>

#include "board/BoardSession.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

namespace Vexmor::GameCore {

void SimpleChip::Reset() {
    IChip::Reset();
    _color = ItemColor::Unknown;
}

void SimpleChip::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    ISlotContent::Repaint(this, colour ? colour->ItemColor : ItemColor::Unknown);
}

void SimpleChip::OnSetup(Slot*) {
    std::vector<ItemColor> colours = BoardSession::current ? BoardSession::current->maskColors() : std::vector<ItemColor>{};
    ISlotContent::Repaint(this, colours.empty() ? ItemColor::Red : Utils::GetRandom(colours));
}

void SimpleChip::HideCanClickTip() {
    try {
        if (!iconRender)
            if (engine::Node* icon = GetNode()->FindChild("Icon")) iconRender = icon->GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteRenderer* icon = iconRender.Get()) {
            icon->color = engine::ui::Color::White();
            IChip::HideCanClickTip();
        }
    } catch (const std::exception&) {
        // A tip that can't be hidden does no harm.
    }
}

engine::Routine SimpleChip::Destroying() {
    if (combinating) {
        co_yield engine::WaitSeconds{0.32};
        co_return;
    }
    co_yield engine::WaitFrame{};
}

}  // namespace Vexmor::GameCore
