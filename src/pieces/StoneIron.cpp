/*
 * Three obstacles that react to matches in different ways. The stone and the cage listen, from
 * Initialize until OnKill, for content about to be destroyed and test whether it was matched next
 * to their slot. The stone counts such matches down before it hits its own cell, while the cage
 * does so at once. The box adds no listener, so neighbouring matches don't reach it here. When
 * they break, the stone waits for its clip, while the box and the cage start theirs and finish at
 * once.
 */
#include "pieces/StoneIron.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <string>

#include "board/Project.h"
#include "board/Slot.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

namespace {

using Listener = engine::Delegate<void(ISlotContent*)>;

// A whole number with blanks around it allowed; anything else is refused.
bool ParseCount(const std::string& text, int& out) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // std::from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    int value = 0;
    auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The stop test refuses trailing text such as "3x", and an overflow sets the error. `out` is
    // untouched on failure, so the caller keeps its default.
    if (error != std::errc() || stop != text.data() + end) return false;
    out = value;
    return true;
}

}  // namespace

// ---- Stone

void StoneChip::Reset() {
    IChip::Reset();
    destroyCount = kDefaultCount;
}

void StoneChip::Initialize() {
    IChip::Initialize();
    destroyCount = kDefaultCount;
    if (!sign.empty() && !ParseCount(sign, destroyCount))
        engine::Log::Error("StoneChip: sign \"" + sign + "\" is not a whole number; the stone absorbs " +
                           std::to_string(kDefaultCount));
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &StoneChip::OnChipDestroyed));
}

void StoneChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &StoneChip::OnChipDestroyed));
    IChip::OnKill();
}

void StoneChip::OnChipDestroyed(ISlotContent* content) {
    // Stones don't wear each other down, and a stone already breaking takes no further hit.
    if (!content || content == this || destroying() || dynamic_cast<StoneChip*>(content)) return;
    if (!PieceProtocol::IsMatchedNeighbour(slot.Get(), content, false)) return;
    // With a sign of "2" the first two matches lower the count to 1 and 0, and the third hits the
    // cell.
    if (destroyCount == 0) {
        if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
        return;
    }
    destroyCount -= 1;
}

engine::Routine StoneChip::Destroying() {
    if (sound) sound->Play(std::string("Destroying"));
    if (animator) co_yield animator->PlayAndWait("Destroying");
}

// ---- Iron box

engine::Routine IronBox::Destroying() {
    try {
        if (animator) animator->Play("LayerDown");
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    // Nothing is waited for, but the co_return is needed to make this function a coroutine.
    co_return;
}

// ---- Iron cage

void IronCage::Initialize() {
    ICage::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &IronCage::OnContentDestroyed));
}

void IronCage::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &IronCage::OnContentDestroyed));
    ICage::OnKill();
}

void IronCage::OnContentDestroyed(ISlotContent* content) {
    if (!PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) return;
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
}

engine::Routine IronCage::Destroying() {
    try {
        if (animator) animator->Play("LayerDown");
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(kBreakRow, kBreakTime, own ? own->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void RegisterStoneIronComponents() {
    engine::ComponentRegistry::Register<StoneChip>("StoneChip", engine::field("sign", &StoneChip::sign));
    engine::ComponentRegistry::Register<IronBox>("IronBox");
    engine::ComponentRegistry::Register<IronCage>("IronCage");
}

}  // namespace Vexmor::GameCore
