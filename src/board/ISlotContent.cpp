/*
 * Carries a cell's content from placement to destruction. Setup puts it in a slot; Hit takes off a
 * layer, or scores the content and starts DestroyRoutine, which holds a gravity locker while the
 * subclass's Destroying runs, then detaches and kills the content. Hit and the name lists ask
 * which interfaces the content has through a cache that FillFacets fills on first use, from
 * offsets shared by objects of one type. willbeDestroyed marks a destruction that Hit has ordered,
 * _destroying one whose routine is under way, and Reset clears both.
 */
#include "board/ISlotContent.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

#include "board/BoardSession.h"
#include "board/IChip.h"
#include "board/MissingRow.h"
#include "board/Project.h"
#include "board/SetSpriteColor.h"
#include "board/Slot.h"
#include "board/SlotContentBases.h"
#include "board/Utils.h"
#include "core/DebugUtil.h"
#include "engine/Engine.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {
// Registered during static initialisation. ISlotContent::Clear hides the ILiveContent one: it only
// empties gravityLockers and kills nothing.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { ISlotContent::Clear(); });
    return true;
}();
}  // namespace

namespace {

// Where each interface sits inside an object of one type, from the object's start; -1 when the type
// has none. Every object of a type has the same layout, so the casts are done once per type.
struct FacetOffsets {
    std::ptrdiff_t layered = -1, destroyable = -1, colored = -1, bigSize = -1, bomb = -1, defaultContent = -1,
                   mixable = -1, goalExclusive = -1;
};

template <class I>
std::ptrdiff_t OffsetOf(ISlotContent* self) {
    // An interface base can sit at a different address than self, so the distance has to be
    // measured.
    auto* facet = dynamic_cast<I*>(self);
    if (!facet) return -1;
    return reinterpret_cast<const char*>(facet) - reinterpret_cast<const char*>(self);
}

template <class I>
I* At(ISlotContent* self, std::ptrdiff_t offset) {
    // Valid only if self has the same concrete type as the object the offset was measured on.
    return offset < 0 ? nullptr : reinterpret_cast<I*>(reinterpret_cast<char*>(self) + offset);
}

}  // namespace

const ISlotContent::FacetCache& ISlotContent::FillFacets() const {
    auto* self = const_cast<ISlotContent*>(this);
    static std::vector<std::optional<FacetOffsets>> byType;
    const std::uint32_t key = TypeKey();
    std::optional<FacetOffsets> own;
    std::optional<FacetOffsets>* known = nullptr;
    // Key 0 has no shared entry: the offsets are then measured into own for this object alone. Any
    // other key is the index, so key 5 grows the table to at least 6 entries.
    if (key != 0) {
        if (byType.size() <= key) byType.resize(key + 1);
        // Taken after the resize, which may move the entries.
        known = &byType[key];
    }
    if (!known) known = &own;
    if (!*known) {
        FacetOffsets found;
        found.layered = OffsetOf<ILayered>(self);
        found.destroyable = OffsetOf<IDestroyable>(self);
        found.colored = OffsetOf<IColored>(self);
        found.bigSize = OffsetOf<IBigSize>(self);
        found.bomb = OffsetOf<IBomb>(self);
        found.defaultContent = OffsetOf<IDefaultSlotContent>(self);
        found.mixable = OffsetOf<IMixable>(self);
        found.goalExclusive = OffsetOf<IGoalExclusive>(self);
        *known = found;
    }
    const FacetOffsets& at = **known;
    facets_.layered = At<ILayered>(self, at.layered);
    facets_.destroyable = At<IDestroyable>(self, at.destroyable);
    facets_.colored = At<IColored>(self, at.colored);
    facets_.bigSize = At<IBigSize>(self, at.bigSize);
    facets_.bomb = At<IBomb>(self, at.bomb);
    facets_.defaultContent = At<IDefaultSlotContent>(self, at.defaultContent);
    facets_.mixable = At<IMixable>(self, at.mixable);
    facets_.goalExclusive = At<IGoalExclusive>(self, at.goalExclusive);
    facets_.ready = true;
    return facets_;
}

bool ISlotContent::IsGravityLocked(const ILiveContent* content) {
    return std::find(gravityLockers.begin(), gravityLockers.end(), content) != gravityLockers.end();
}

// Kill runs this before OnKill. The facet cache stays, since the type does not change, and so does
// the gravity entry, which OnKill removes.
void ISlotContent::Reset() {
    willbeDestroyed = false;
    otherMoving = false;
    combinating = false;
    _destroying = false;
    hitReason = HitReason::Unknown;
}

void ISlotContent::Initialize() {
    engine::Node* icon = GetNode()->FindChild("Icon");
    IconRenderer = icon;
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
}

// Covers a content killed while DestroyRoutine still holds its entry; without this the list would
// keep a stale pointer and not empty.
void ISlotContent::OnKill() { std::erase(gravityLockers, static_cast<ILiveContent*>(this)); }

IChipModifier* ISlotContent::chipModifier() const { return _chipModifier.Get(); }

void ISlotContent::setChipModifier(IChipModifier* modifier) {
    _chipModifier = modifier;
    if (modifier) modifier->slotContent = this;
}

void ISlotContent::Setup(Slot* target, const ::SlotContent*) {
    engine::Node* node = GetNode();
    // Parent first: the position and scale set next are relative to it.
    node->SetParent(target->GetNode(), false);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    slot = target;
    target->AttachContent(this);
}

void ISlotContent::InvalidClick() {
    if (animator) animator->Play("Pressed");
}

void ISlotContent::ShowCanClickTip() {
    if (animator) animator->Play("ChipColor");
}

void ISlotContent::HideCanClickTip() {
    if (animator && animator->IsPlaying("ChipColor")) animator->Stop("ChipColor");
}

void ISlotContent::OnPress() {
    if (!animator) return;
    animator->Play("Press");
    if (sound) sound->Play(std::string("Press"));
}

void ISlotContent::OnUnpress() {
    if (!animator) return;
    animator->Play("Unpress");
    if (sound) sound->Play(std::string("Unpress"));
}

void ISlotContent::Repaint(ISlotContent* content, ItemColor colour) {
    IColored* colored = content ? content->colored() : nullptr;
    if (!colored) return;
    colored->setColor(colour);
    for (auto* paint : content->GetNode()->GetComponentsInChildren<SetSpriteColor>(true)) paint->SetColor(colour, false);
}

bool ISlotContent::isActiveContent() const {
    // A content without a slot counts as inactive, so Hit ignores it.
    const Slot* s = slot.Get();
    return s && s->isActiveSlot;
}

std::vector<std::string> ISlotContent::GetAnimationNames() {
    std::vector<std::string> names{"Awake", "Pressed"};
    if (dynamic_cast<IChip*>(this)) names.insert(names.end(), {"Landing", "Landing2"});
    names.push_back("Flashing");
    if (destroyable()) {
        names.push_back("Destroying");
        // LayerDown is listed only for a layered content that can also be destroyed.
        if (layered()) names.push_back("LayerDown");
    }
    if (const IColored* c = colored(); c && ItemColorUtils::IsColored(c->color()))
        names.insert(names.end(), {"Unpress", "Press", "Pressed"});
    return names;
}

std::vector<std::string> ISlotContent::GetSoundNames() {
    std::vector<std::string> names{"Awake"};
    if (dynamic_cast<IChip*>(this)) names.push_back("Landing");
    names.push_back("Flashing");
    if (destroyable()) {
        names.push_back("Destroying");
        if (layered()) names.push_back("LayerDown");
    }
    if (const IColored* c = colored(); c && ItemColorUtils::IsColored(c->color()))
        names.insert(names.end(), {"Unpress", "Press"});
    return names;
}

int ISlotContent::Hit(HitReason reason, ILiveContent*, bool) {
    if (!isActiveContent()) return 0;
    IDestroyable* destroyableSelf = destroyable();
    if (destroyableSelf && _destroying) return 0;
    hitReason = reason;
    if (ILayered* layers = layered()) {
        // A content at layer 3 drops to 2, reports the change and returns the layer reward. One at
        // layer 1 drops to 0 and goes on to the destruction steps below.
        layers->setLayer(layers->layer() - 1);
        if (layers->layer() >= 1) {
            layers->OnChangeLayer(layers->layer());
            return layers->destroyLayerReward();
        }
    }
    Project::onSlotContentPrepareToDestroy.Invoke(this);
    addDestroyScore(reason);
    // A content that is not destroyable has raised the event and scored by now, but it returns 0
    // and stays.
    if (!destroyableSelf) return 0;
    willbeDestroyed = true;
    StartRoutine(DestroyRoutine());
    return destroyableSelf->destroyReward();
}

void ISlotContent::addDestroyScore(HitReason reason) {
    auto row = Table::MatchElement.Get(elementId);
    if (!row) {
        WarnMissingRow("Table/MatchElement", elementId, "its contents score 0");
        return;
    }
    int score = row->destroyScore;
    // A row score of 10 with a multiplier of 3 gives 30 for these two reasons and 10 for any
    // other.
    if (reason == HitReason::Booster || reason == HitReason::BombExplosion)
        score *= Table::GameConst.mult_destroy_score();
    if (BoardSession::current) BoardSession::current->AddScorePoint(score);
}

engine::Routine ISlotContent::DestroyRoutine() {
    IDestroyable* self = destroyable();
    // A second run for the same content ends here, so the crush event, the detaching and the kill
    // happen once.
    if (!self || _destroying) co_return;
    if (Slot* s = slot.Get(); s && s->isPressed) s->OnUnpress();
    _destroying = true;
    Project::onChipCrush.Invoke();
    OnStartDestroying();
    co_yield engine::WaitFrame{};
    gravityLockers.push_back(this);
    // A std::exception from the effect or a listener is logged and dropped, so the routine still
    // reaches the steps that release the locker and kill the content.
    try {
        if (!destroyCompleteEffectName.empty()) PlayDestroyCompleteEffect(slot.Get());
        Project::onSlotContentDestroyed.Invoke(this);
    } catch (const std::exception& e) {
        DebugUtil::LogError("ISlotContent._Destroying Error:{0},{1}", std::string(e.what()), std::string());
    }
    co_yield self->Destroying();
    std::erase(gravityLockers, static_cast<ILiveContent*>(this));
    OnEndDestroying();
    // Read again after the waits, as slot may have changed by now. Kill comes last, since it
    // recycles or destroys the content's node.
    if (Slot* s = slot.Get()) s->DetachContent(this);
    Kill();
}

}  // namespace Vexmor::GameCore
