/*
 * Lets goal chips fall through the board and collects them on cells that carry an
 * IngredientHolder. Landing makes a chip hit itself, and Hit lets that through to the common
 * content hit just on a collection cell. The 2 x 2 chip tests the cells of its square instead and
 * then uses the same path. NextSlot predicts where a chip would end, which willBeCollected builds
 * on. The level-file check keeps the square of a big chip free of other content.
 */
#include "pieces/IngredientChip.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "board/ContentAnimator.h"
#include "board/ContentSound.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "board/Utils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

namespace {

// A cell an ingredient may fall into: free, or holding an ingredient (a big one's own lower cells).
bool Passable(const Slot* cell) {
    if (!cell || cell->cage()) return false;
    IChip* chip = cell->chip();
    // A chip decides by itself, so the block test below applies just to cells without one.
    if (chip) return chip->isIngredient();
    return !cell->block();
}

}  // namespace

bool IngredientChip::IsCollectionCell(const Slot* cell) {
    return cell && cell->CheckModifier([](ISlotModifier* m) { return dynamic_cast<IngredientHolder*>(m) != nullptr; });
}

void IngredientChip::Initialize() {
    IChip::Initialize();
    // When the child is missing, the icon set up by the base class stays in use.
    if (engine::Node* real = GetNode()->Find("Icon/RealIcon")) {
        _iconTransform = real;
        IconRenderer = real;
    }
}

int IngredientChip::Hit(HitReason reason, ILiveContent*, bool ancestor) {
    // Matches, bombs, mixes and boosters anywhere else leave it alone.
    if (!ancestor && !IsCollectionCell(slot.Get())) return 0;
    // The ancestor flag has done its work in the test above and is not passed on; the source is
    // dropped too.
    return ISlotContent::Hit(reason, nullptr, false);
}

void IngredientChip::OnLand(float landingVelocity) {
    IChip::OnLand(landingVelocity);
    Slot* own = slot.Get();
    // Hit is virtual, so a big chip landing here tests its whole square. A caged chip is not
    // collected by landing.
    if (own && !own->cage()) Hit(HitReason::Reaction, nullptr, false);
}

// Changes the caller's pointer and leaves null as it is. Where several sides are open one is
// picked at random, so two calls may end in different cells.
void IngredientChip::NextSlot(Slot*& bottomSlot) {
    // Falling sides point down unless a level turns them; a visited cell ends the walk all the same.
    std::vector<const Slot*> seen;
    while (bottomSlot) {
        seen.push_back(bottomSlot);
        std::vector<Slot*> next;
        for (auto& [side, target] : bottomSlot->falling)
            if (Passable(target) && std::find(seen.begin(), seen.end(), target) == seen.end()) next.push_back(target);
        if (next.empty()) return;
        bottomSlot = Utils::GetRandom(next);
    }
}

bool IngredientChip::willBeCollected() {
    Slot* end = slot.Get();
    if (!end || end->cage()) return false;
    NextSlot(end);
    return IsCollectionCell(end);
}

engine::Routine IngredientChip::Destroying() {
    // A failing sound is logged and swallowed so that the animation still plays and the
    // destruction can finish.
    try {
        if (ContentSound* player = sound.Get()) player->Play(kCollectCue);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    if (animator) co_yield animator->PlayAndWait("Destroying");
}

int BigIngredientChip::Hit(HitReason reason, ILiveContent*, bool) {
    Slot* owner = slot.Get();
    if (!owner || !owner->Colonies) return 0;
    const std::vector<Slot*> cells = *owner->Colonies;
    for (Slot* cell : cells)
        if (IsCollectionCell(cell)) return IngredientChip::Hit(reason, nullptr, true);
    return 0;
}

bool BigIngredientChip::willBeCollected() {
    Slot* owner = slot.Get();
    if (!owner || owner->cage()) return false;
    Slot* left = owner;
    // The square's own lower cells hold an ingredient and so count as passable; both walks can
    // pass through them.
    NextSlot(left);
    Slot* const* rightStart = Slot::all.Find({owner->x() + 1, owner->y()});
    Slot* right = rightStart ? *rightStart : nullptr;
    if (!right) return false;
    NextSlot(right);
    // Both columns must end on collection cells of one row: ends (3,0) and (4,0) pass, (3,0) and
    // (4,1) do not.
    return IsCollectionCell(left) && IsCollectionCell(right) && left->y() == right->y();
}

// ---- Level file

std::string BigIngredientSquareProblem(const ::SlotContent& record, const ::LevelDesign& design) {
    const SlotSettings* owner = nullptr;
    for (const auto& cell : design.slots)
        if (cell && std::any_of(cell->content.begin(), cell->content.end(),
                                [&](const auto& c) { return c.get() == &record; }))
            owner = cell.get();
    if (!owner) return {};
    const int2 at = owner->position;
    // Smaller y is lower: a chip at (2,5) also covers (3,5), (2,4) and (3,4).
    for (const int2& part : {int2(at.x + 1, at.y), int2(at.x, at.y - 1), int2(at.x + 1, at.y - 1)}) {
        auto cell = std::find_if(design.slots.begin(), design.slots.end(),
                                 [&](const auto& s) { return s && s->position == part; });
        if (cell == design.slots.end())
            return "BigIngredient covers the 2 x 2 square down and right of its cell, but " + part.ToString() +
                   " is not a cell of the board";
        for (const auto& content : (*cell)->content)
            if (content->name != "IngredientHolder" && content->name != "Generator")
                return "BigIngredient covers " + part.ToString() + ", which holds " + content->name;
    }
    // Modifiers may share the chip's own cell; other content may not.
    for (const auto& content : owner->content)
        if (content.get() != &record && content->type != ::SlotContent::Type::Modifier)
            return "BigIngredient fills its cell but shares it with " + content->name;
    return {};
}

void InstallIngredientChecks() { LevelDesignParser::SetContentCheck("BigIngredient", BigIngredientSquareProblem); }

void RegisterIngredients() {
    engine::ComponentRegistry::Register<IngredientChip>("IngredientChip");
    engine::ComponentRegistry::Register<BigIngredientChip>("BigIngredientChip");
    engine::ComponentRegistry::Register<IngredientHolder>("IngredientHolder");
}

}  // namespace Vexmor::GameCore
