/*
 * Keeps the board's cells: what each one holds, how hits and presses reach the contents, how chips
 * fall and which positions are reserved. A cell covered by a big piece points to its colonizer,
 * and chip, block and cage are read and set on the cell at the end of that chain. InitializeAll
 * links the cells in the shared map to their neighbours and falling targets, then marks the active
 * ones; GravityReaction2 needs those links to move a chip step by step. The content setters mark
 * the board dirty and stamp the owner cell, and GravityStamp reads those stamps.
 */
#include "board/Slot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/BoardSession.h"
#include "board/Project.h"
#include "board/Utils.h"
#include "engine/Cast.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

namespace Vexmor::GameCore {

namespace {
// The cells and their reservations belong to the engine run that made them, as does the session
// they were built for.
[[maybe_unused]] const bool kResetRegistered = [] {
    // Registered during static initialisation; the bool exists only so that the lambda runs then.
    engine::Engine::AddResetHook([] {
        Slot::ReleaseAll();
        // ReleaseAll merely empties this list. The reset brings back the unset state that occupy
        // tests for.
        Slot::OccupiedSlotPosition.reset();
        Slot::dirty = false;
        BoardSession::current = nullptr;
    });
    return true;
}();
}  // namespace

void Slot::OnCreate() {
    slot = this;
    // Contents fall straight down by default. The entry must exist even with a null target,
    // because CulculateFallingSlot fills only the sides already listed here.
    falling.Set(Side::Bottom, nullptr);
}

void Slot::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    if (Project* project = Project::main()) hitArea = {project->slot_offset, project->slot_offset};
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->size = hitArea;
}

void Slot::Reset() {
    ILiveContent::Reset();
    Colonies.reset();
    _colonizer = nullptr;
    _cage = nullptr;
    gravity = true;
    isActiveSlot = false;
    ++changes;
}

void Slot::OnKill() {
    ++changes;
    // A gone slot must not stay reachable by position.
    if (Slot** at = all.Find(position); at && *at == this) all.Remove(position);
    if (Slot** at = allActive.Find(position); at && *at == this) allActive.Remove(position);
}

// The newest content stamp among this cell and its falling targets: own stamp 4 with targets at 7
// and 9 gives 9. It is 0 when this cell or a target is colonized, because the setters stamp the
// owner and the covered cell's own stamp would miss the change.
uint64_t Slot::GravityStamp() const {
    if (_colonizer) return 0;
    uint64_t newest = stamp;
    for (const auto& [side, target] : falling) {
        if (!target) continue;
        if (target->_colonizer) return 0;
        newest = std::max(newest, target->stamp);
    }
    return newest;
}

// Null means there is no cell on that side; the exception means the side has no entry at all, as
// before InitializeAll has run.
Slot* Slot::operator[](Side side) const {
    Slot* const* near = nearSlot.Find(side);
    if (!near) throw std::out_of_range("Slot: no neighbour entry for this side");
    return *near;
}

// Joins the new owner's list once, however often it is called. Passing null leaves the old owner's
// list untouched, because clearColonies calls this while looping over that list and an erase here
// would break the loop.
void Slot::setColonizer(Slot* owner) {
    _colonizer = owner;
    ++changes;
    if (!owner) return;
    if (!owner->Colonies) owner->Colonies.emplace();
    auto& list = *owner->Colonies;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Slot::clearColonies() {
    if (!Colonies) return;
    for (Slot* colony : *Colonies) colony->setColonizer(nullptr);
    Colonies->clear();
}

// Follows colonizers to the cell that really holds the content. The chain must end in a cell
// without one; a cycle would never return.
Slot* Slot::Owner() {
    Slot* s = this;
    while (s->_colonizer) s = s->_colonizer;
    return s;
}

const Slot* Slot::Owner() const {
    const Slot* s = this;
    while (s->_colonizer) s = s->_colonizer;
    return s;
}

IChip* Slot::chip() const { return Owner()->_chip.Get(); }
IBlock* Slot::block() const { return Owner()->_block.Get(); }
ICage* Slot::cage() const { return Owner()->_cage.Get(); }

// Moves the chip here and unlinks it from its former cell. Null only breaks the link between cell
// and chip; the chip object is not destroyed.
void Slot::setChip(IChip* value) {
    Slot* owner = Owner();
    if (owner != this) return owner->setChip(value);
    dirty = true;
    stamp = ++stampSource;
    IChip* old = _chip.Get();
    if (!value) {
        if (old) old->slot = nullptr;
        _chip = nullptr;
        return;
    }
    if (old) old->slot = nullptr;
    _chip = value;
    value->GetNode()->SetParent(GetNode(), true);
    // The former cell lets go before the new link is made: its setChip(nullptr) sets value->slot
    // to null, so assigning this slot any earlier would be undone.
    if (Slot* other = value->slot.Get(); other && other != this) other->setChip(nullptr);
    value->slot = this;
    setChipOrderLayer(value, y());
}

void Slot::setBlock(IBlock* value) {
    Slot* owner = Owner();
    dirty = true;
    if (owner != this) return owner->setBlock(value);
    stamp = ++stampSource;
    if (!value) {
        if (IBlock* old = _block.Get()) old->slot = nullptr;
        _block = nullptr;
        return;
    }
    // Same order as in setChip: the former cell clears value->slot, which is then set to this
    // cell.
    if (Slot* other = value->slot.Get(); other && other != this) other->setBlock(nullptr);
    _block = value;
    value->GetNode()->SetParent(GetNode(), true);
    value->slot = this;
    // A block that can't share its cell pushes the chip out of it.
    if (!value->CanItContainChip()) setChip(nullptr);
    SetRenderOrderLayer(value->GetNode(), y(), 0);
}

void Slot::setCage(ICage* value) {
    Slot* owner = Owner();
    dirty = true;
    if (owner != this) return owner->setCage(value);
    stamp = ++stampSource;
    if (!value) {
        if (ICage* old = _cage.Get()) old->slot = nullptr;
        _cage = nullptr;
        return;
    }
    if (Slot* other = value->slot.Get(); other && other != this) other->setCage(nullptr);
    _cage = value;
    value->GetNode()->SetParent(GetNode(), true);
    value->slot = this;
    // A cage that can't hold a chip empties the cell of its block too.
    if (!value->CanItContainChip()) {
        setChip(nullptr);
        setBlock(nullptr);
    }
    // The inner layer of 6 starts the cage six orders above a block in the same row: in row 4, 126
    // against 120.
    SetRenderOrderLayer(value->GetNode(), y(), 6);
}

// Lists block, chip, then modifiers, all taken from the owner cell. The cage is not part of the
// list.
std::vector<ISlotContent*> Slot::Content() const {
    const Slot* owner = Owner();
    std::vector<ISlotContent*> out;
    if (IBlock* b = owner->_block.Get()) out.push_back(b);
    if (IChip* c = owner->_chip.Get()) out.push_back(c);
    for (ISlotModifier* m : owner->modifiers) out.push_back(m);
    return out;
}

// The outermost piece wins: cage, then block, then chip. An empty cell gives null.
ISlotContent* Slot::GetCurrentContent() const {
    if (ICage* c = cage()) return c;
    if (IBlock* b = block()) return b;
    return chip();
}

// A block hides the chip's colour even when it has none itself: the answer is then Unknown, not
// the colour of the chip.
ItemColor Slot::color() const {
    if (IBlock* b = block()) {
        const IColored* c = b->colored();
        return c ? c->color() : ItemColor::Unknown;
    }
    IChip* ch = chip();
    const IColored* c = ch ? ch->colored() : nullptr;
    return c ? c->color() : ItemColor::Unknown;
}

// Returns the summed results of the pieces hit. A cage takes the hit alone, and one already due to
// be destroyed still shields the cell and gives 0. Next a block takes it alone; only without
// either do modifiers and chip all get it, so modifiers returning 1 and 0 with a chip returning 1
// make 2.
int Slot::Hit(HitReason reason, ILiveContent* from) {
    Slot* owner = Owner();
    if (!owner->isActiveSlot) return 0;
    if (reason == HitReason::BombExplosion && BoardSession::current) BoardSession::current->CountBoostEffect();
    owner->OnUnpress();
    if (ICage* c = owner->cage()) return c->willbeDestroyed ? 0 : c->Hit(reason, from, false);
    if (IBlock* b = owner->block()) return b->Hit(reason, from, false);
    int sum = 0;
    // Loops over a copy, since a hit may detach a modifier and change the owner's list.
    auto mods = owner->modifiers;
    for (ISlotModifier* m : mods) sum += m->Hit(reason, from, false);
    if (IChip* c = owner->chip()) sum += c->Hit(reason, from, false);
    return sum;
}

void Slot::Highlight() {
    ItemColor c = color();
    // Contents without a physical colour leave the last tint in place.
    if (ItemColorUtils::IsPhysicalColor(c) && highlight) highlight->SetColor(c, false);
    // The highlight picture shows while the cell is lit; the clips keep its timing.
    if (highlight) highlight->GetNode()->SetActive(true);
    if (animator) animator->Play("Highlight");
}

void Slot::Unlight() {
    if (highlight) highlight->GetNode()->SetActive(false);
    if (animator) animator->Play("Unlight");
}

// A coloured block takes the paint before the chip. Unlike in color(), a block without a colour
// lets it through to the chip.
void Slot::Repaint(ItemColor colour) {
    if (!ItemColorUtils::IsColored(colour)) return;
    IBlock* b = block();
    if (b && b->colored()) return ISlotContent::Repaint(b, colour);
    IChip* c = chip();
    if (c && c->colored()) ISlotContent::Repaint(c, colour);
}

// The isPressed flag passes on only the first of repeated presses, and OnUnpress does nothing
// without a press before it.
void Slot::OnPress() {
    if (isPressed) return;
    isPressed = true;
    if (IBlock* b = block())
        b->OnPress();
    else if (IChip* c = chip())
        c->OnPress();
}

void Slot::OnUnpress() {
    if (!isPressed) return;
    isPressed = false;
    if (IBlock* b = block())
        b->OnUnpress();
    else if (IChip* c = chip())
        c->OnUnpress();
}

// Sorts the content by its type into cage, chip, block or modifier; the first match wins. Null
// still marks the board dirty and renews the stamp.
void Slot::AttachContent(ISlotContent* content) {
    dirty = true;
    stamp = ++stampSource;
    if (!content) return;
    if (auto* c = engine::As<ICage>(content)) {
        setCage(c);
        SetRenderOrderLayer(c->GetNode(), y(), 6);
    } else if (auto* ch = dynamic_cast<IChip*>(content)) {
        _chip = ch;
        if (auto* own = engine::As<ISortingLayer>(ch))
            own->sortingLayer(y());
        else
            setChipOrderLayer(ch, y());
    } else if (auto* b = dynamic_cast<IBlock*>(content)) {
        setBlock(b);
        // setBlock has already given the general order, so a block with its own sorting must come
        // after it to have the last word.
        if (auto* own = engine::As<ISortingLayer>(b))
            own->sortingLayer(y());
        else
            SetRenderOrderLayer(b->GetNode(), y(), 0);
    } else if (auto* m = dynamic_cast<ISlotModifier*>(content)) {
        if (std::find(modifiers.begin(), modifiers.end(), m) == modifiers.end()) modifiers.push_back(m);
        // Modifiers are drawn ten rows up: in row 2 they start at (2 + 10) * 30 = 360, where a
        // plain chip starts only in row 12.
        for (ISlotModifier* each : modifiers) SetRenderOrderLayer(each->GetNode(), y() + 10, 0);
    }
}

void Slot::DetachContent(ISlotContent* content) {
    if (!content) return;
    bool left = false;
    if (content == _chip.Get()) {
        setChip(nullptr);
        left = true;
    } else if (content == block()) {
        setBlock(nullptr);
        left = true;
    } else if (content == cage()) {
        setCage(nullptr);
    }
    // Only a big chip or block that has really left gives back the cells it covered.
    if (left && dynamic_cast<IBigSize*>(content)) clearColonies();
    if (auto* m = dynamic_cast<ISlotModifier*>(content)) std::erase(modifiers, m);
}

bool Slot::CheckModifier(const std::function<bool(ISlotModifier*)>& condition) const {
    return std::any_of(modifiers.begin(), modifiers.end(), condition);
}

// True when the cell below exists, holds no chip, and has either no block or one about to be
// destroyed.
bool Slot::WillFalling() const {
    if (nearSlot.Empty()) return false;
    Slot* const* below = nearSlot.Find(Side::Bottom);
    if (!below || !*below) return false;
    const Slot* b = *below;
    if (b->chip()) return false;
    IBlock* blk = b->block();
    return !blk || blk->willbeDestroyed;
}

// Finds the landing cell for each side in falling: the adjacent cell or, across a gap, the next
// one in the same direction. From (3,5) with no cells at (3,4) and (3,3), Bottom gives (3,2). The
// target stays null when the search leaves the design area.
void Slot::CulculateFallingSlot() {
    ++changes;
    area bounds = BoardSession::current ? BoardSession::current->designArea() : area{};
    for (auto& [side, target] : falling) {
        target = nullptr;
        if (Slot* next = HasSlot(position + side)) {
            target = next;
            continue;
        }
        int2 point = position;
        while (bounds.IsItInclude(point)) {
            point = point + side;
            if (Slot* found = HasSlot(point)) {
                target = found;
                break;
            }
        }
    }
}

Slot* Slot::HasSlot(const int2& at) {
    Slot** found = all.Find(at);
    return found ? *found : nullptr;
}

// Links all cells after the map is filled. A cell added later has no neighbours or targets until
// this runs again.
void Slot::InitializeAll() {
    for (auto& [at, s] : all) {
        for (Side side : Utils::allSides) s->nearSlot.Set(side, HasSlot(at + side));
        // An explicit null entry, so asking operator[] for Side::Null returns null instead of
        // throwing.
        s->nearSlot.Set(Side::Null, nullptr);
    }
    for (auto& [at, s] : all) s->CulculateFallingSlot();
    CalculateActiveSlots();
    // Drops the plain reservations only; those held under a lock name stay.
    OccupiedSlotPosition.reset();
}

// Rebuilds the active map from the session's area. Without a session no cell is active, and Hit
// then returns 0 everywhere.
void Slot::CalculateActiveSlots() {
    OrderedMap<int2, Slot*> active;
    if (BoardSession::current) {
        area inPlay = BoardSession::current->activeArea();
        for (auto& [at, s] : all)
            if (inPlay.IsItInclude(at)) active.Set(at, s);
    }
    allActive = std::move(active);
    // Every flag is cleared first, so cells that have left the area lose theirs.
    for (auto& [at, s] : all) s->isActiveSlot = false;
    for (auto& [at, s] : allActive) s->isActiveSlot = true;
}

// A covered cell is not free while its owner holds something, because the getters read the owner.
// A null target is not free either.
bool Slot::IsFree(const Slot* target) {
    return target && !target->chip() && !target->block() && !target->cage();
}

// Moves a 2x2 piece down one row, its owner being the top left cell. With the owner at (3,5),
// cells (3,3) and (4,3) must be free and unreserved; then (3,4) becomes the owner and covers
// (4,4), (3,3) and (4,3).
bool Slot::MoveBig(Slot*& current) {
    IChip* content = current->chip();
    int x = current->x(), y = current->y();
    Slot* left = HasSlot(x, y - 2);
    Slot* right = HasSlot(x + 1, y - 2);
    Slot* next = HasSlot(x, y - 1);
    if (!IsFree(left) || !IsFree(right) || IsOccupied(left) || IsOccupied(right) || !next) return false;
    // Must come before setChip: the next cell is still a colony of the current one, and the call
    // would be passed back to it.
    current->clearColonies();
    next->setChip(content);
    content->toLand = true;
    left->setColonizer(next);
    right->setColonizer(next);
    if (Slot* side = HasSlot(x + 1, y - 1)) side->setColonizer(next);
    current = next;
    return true;
}

// Draws one of the free falling targets at random. The reservation is checked on the drawn cell
// only, so with one of two targets reserved the step may fail now and succeed on a later call.
bool Slot::MoveOne(Slot*& current) {
    std::vector<Slot*> candidates;
    for (auto& [side, target] : current->falling)
        if (IsFree(target)) candidates.push_back(target);
    if (candidates.empty()) return false;
    Slot* pick = Utils::GetRandom(candidates);
    if (IsOccupied(pick)) {
        ++changes;  // the pick drew from the random source: the next check must draw again
        return false;
    }
    IChip* c = current->chip();
    c->toLand = true;
    // This also empties the current cell, through the chip's old slot link.
    pick->setChip(c);
    current = pick;
    return true;
}

// Drops the chip as far as it can go in one call and tells whether it moved at all. Starting from
// the owner lets a covered cell stand for its big piece. Session and content are checked again
// before each step, as the step changes current.
bool Slot::GravityReaction2(Slot* start) {
    bool moved = false;
    Slot* current = start ? start->Owner() : nullptr;
    while (current && current->gravity) {
        BoardSession* session = BoardSession::current;
        if (!session || !session->isPlaying() || !session->beginGravity()) break;
        IChip* c = current->chip();
        if (!c || current->block() || current->cage() || current->falling.Empty()) break;
        bool step = c->bigSize() ? MoveBig(current) : MoveOne(current);
        if (!step) break;
        moved = true;
    }
    return moved;
}

// Sorts in place from the top row down and left to right within a row: (2,1), (1,3), (0,3) becomes
// (0,3), (1,3), (2,1). Entries must not be null.
std::vector<Slot*>& Slot::OrderSlot(std::vector<Slot*>& slots) {
    auto before = [](const Slot* a, const Slot* b) { return a->y() > b->y() || (a->y() == b->y() && a->x() < b->x()); };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < slots.size(); ++i)
            if (before(slots[i + 1], slots[i])) {
                std::swap(slots[i], slots[i + 1]);
                swapped = true;
            }
    }
    return slots;
}

std::vector<Slot*>& Slot::DisruptTheOrder(std::vector<Slot*>& slots) {
    // Signed on purpose of the loop bound: with an empty list, n - 2 is -2 and the loop is
    // skipped, where an unsigned size would wrap to a huge number.
    int n = static_cast<int>(slots.size());
    for (int i = 0; i <= n - 2; ++i) {
        int r = engine::Random::Range(0, n - 1);
        if (r != i) std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(r)]);
    }
    return slots;
}

// Each row has 30 orders, shared out in the order the sprites are found: row 4 with inner layer 0
// gives 120, 121 and so on. An object with more than 30 sprites runs into the next row's range.
void Slot::SetRenderOrderLayer(engine::Node* object, int row, int innerLayer) {
    if (!object) return;
    int index = 0;
    for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = innerLayer + row * 30 + index++;
}

void Slot::setChipOrderLayer(IChip* chip, int row) {
    if (!chip) return;
    // Special chips are lifted two rows: in row 3 they start at 150 instead of 90.
    bool raised = chip->mixable() || chip->bomb() || chip->bigSize() || chip->goalExclusive();
    SetRenderOrderLayer(chip->GetNode(), raised ? row + 2 : row, 0);
    chip->RefreshChainLayer();
}

// A position is listed once and not counted, so a single release frees it however many times it
// was occupied.
void Slot::occupy(const int2& at) {
    if (!OccupiedSlotPosition) OccupiedSlotPosition.emplace();
    auto& list = *OccupiedSlotPosition;
    if (std::find(list.begin(), list.end(), at) == list.end()) list.push_back(at);
}
void Slot::occupy(Slot* target) {
    if (target) occupy(target->position);
}
void Slot::occupy(const std::vector<int2>& positions) {
    for (const int2& at : positions) occupy(at);
}
void Slot::occupy(const std::vector<Slot*>& slots) {
    for (Slot* s : slots) occupy(s);
}

void Slot::release(const int2& at) {
    if (OccupiedSlotPosition) std::erase(*OccupiedSlotPosition, at);
}
void Slot::release(Slot* target) {
    if (target) release(target->position);
}
void Slot::release(const std::vector<int2>& positions) {
    for (const int2& at : positions) release(at);
}
void Slot::release(const std::vector<Slot*>& slots) {
    for (Slot* s : slots) release(s);
}

// Reservations are kept per lock name. Releasing a position the plain way does not touch them, and
// it stays taken while any lock still lists it.
void Slot::forceOccupy(const std::string& lock, const int2& at) {
    auto& list = ForceOccupiedSlotPosition[lock];
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), at) == list->end()) list->push_back(at);
}
void Slot::forceOccupy(const std::string& lock, Slot* target) {
    if (target) forceOccupy(lock, target->position);
}
void Slot::forceOccupy(const std::string& lock, const std::vector<int2>& positions) {
    for (const int2& at : positions) forceOccupy(lock, at);
}
void Slot::forceOccupy(const std::string& lock, const std::vector<Slot*>& slots) {
    for (Slot* s : slots) forceOccupy(lock, s);
}
// The name stays in the map with an unset list, which IsForceOccupy skips and forceOccupy fills
// again.
void Slot::release(const std::string& lock) {
    auto it = ForceOccupiedSlotPosition.find(lock);
    if (it != ForceOccupiedSlotPosition.end()) it->second.reset();
}

bool Slot::IsWeakOccupied(const Slot* target) {
    if (!target || !OccupiedSlotPosition) return false;
    const auto& list = *OccupiedSlotPosition;
    return std::find(list.begin(), list.end(), target->position) != list.end();
}
bool Slot::IsForceOccupy(const int2& at) {
    for (const auto& [lock, list] : ForceOccupiedSlotPosition)
        if (list && std::find(list->begin(), list->end(), at) != list->end()) return true;
    return false;
}
bool Slot::IsForceOccupy(const Slot* target) { return target && IsForceOccupy(target->position); }
bool Slot::IsOccupied(const Slot* target) { return IsWeakOccupied(target) || IsForceOccupy(target); }

// Forgets cells and reservations, including those under locks, but does not delete the Slot
// objects.
void Slot::ReleaseAll() {
    if (OccupiedSlotPosition) OccupiedSlotPosition->clear();
    ForceOccupiedSlotPosition.clear();
    all.Clear();
    allActive.Clear();
}

}  // namespace Vexmor::GameCore
