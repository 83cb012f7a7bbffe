/*
 * Gives the plain chip its colour when it is set up and plays its burst when it is destroyed. Both
 * setup paths go through ISlotContent::Repaint, so the stored colour and the look change together.
 * That stored colour later picks the tint of the burst particles.
 */
#include "board/SimpleChip.h"

#include <exception>
#include <string>

#include "board/BoardSession.h"
#include "board/EffectManager.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "core/DebugUtil.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "board/MissingRow.h"
#include "tables/TableEffectAndSound.h"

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
    // Without a session, or with no colours in its mask, the chip becomes Red, so GetRandom is not
    // handed an empty list.
    std::vector<ItemColor> colours = BoardSession::current ? BoardSession::current->maskColors() : std::vector<ItemColor>{};
    ISlotContent::Repaint(this, colours.empty() ? ItemColor::Red : Utils::GetRandom(colours));
}

void SimpleChip::HideCanClickTip() {
    try {
        // The renderer is looked up only while the reference is empty.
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

std::optional<engine::ui::Color> SimpleChip::BurstColor(ItemColor colour) {
    // Takes channels in 0..255 and scales them to 0..1: the 73 in Red becomes about 0.286.
    auto rgb = [](int r, int g, int b) { return engine::ui::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (colour) {
        case ItemColor::Red: return rgb(255, 73, 73);
        case ItemColor::Green: return rgb(55, 188, 78);
        case ItemColor::Blue: return rgb(88, 163, 255);
        case ItemColor::Yellow: return rgb(239, 242, 59);
        case ItemColor::Purple: return rgb(236, 84, 255);
        case ItemColor::Orange: return rgb(255, 144, 59);
        default: return std::nullopt;
    }
}

engine::Routine SimpleChip::Destroying() {
    // A chip being combined shows no burst of its own and only waits. The 0.32 is written here, so
    // changing Project's chip_mix_waiting_time does not alter it.
    if (combinating) {
        co_yield engine::WaitSeconds{0.32};
        co_return;
    }
    // A failing effect is logged and goes no further, so the routine still reaches its one-frame
    // wait and ends normally.
    try {
        ShowDestroyEffect();
    } catch (const std::exception& e) {
        // The level rule's error log form, which the board writes itself.
        DebugUtil::LogError("MatchLR:ISlotContent Sub Class Destroying Error:{0}", std::string(e.what()));
    }
    co_yield engine::WaitFrame{};
}

void SimpleChip::ShowDestroyEffect() {
    auto row = Framework::Tables::TableEffectAndSound::Get(kDestroyEffectRow);
    if (!row || !row->effectName) {
        WarnMissingRow("Table/EffectAndSound", kDestroyEffectRow, "no destroy effect is shown");
        return;
    }
    engine::Node* effect = EffectManager::ShowFightOnceEffect(*row->effectName, kDestroyEffectTime, true, -1, true);
    if (!effect) return;
    // The burst sits at the cell's origin. A chip that has already lost its slot leaves the effect
    // where EffectManager put it.
    if (Slot* at = slot.Get()) {
        effect->SetParent(at->GetNode(), false);
        effect->SetLocalPosition(engine::Vec3::Zero());
        effect->SetLocalScale(engine::Vec3::One());
    }
    std::optional<engine::ui::Color> start = BurstColor(_color);
    engine::Node* lizi = effect->FindChild("lizi");
    auto* particles = lizi ? lizi->GetComponent<engine::ParticleSystem>() : nullptr;
    if (start && particles) particles->startColor = *start;
}

}  // namespace Vexmor::GameCore
