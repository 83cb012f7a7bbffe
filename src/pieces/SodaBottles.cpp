/*
 * Runs two crates of soda bottles that fill a 2x2 square and lose one bottle per layer. SodaBottle
 * holds one bottle for each colour the level deals; SodaBottleSameColor holds a number of bottles
 * of one colour. Matches reach them through Project::onSlotContentPrepareToDestroy and blasts
 * through Hit, and both ways lead to the base block's Hit and on to OnChangeLayer. The marks isHit
 * and privBombs limit what one move can take, and the reactions must clear them before matches can
 * take another bottle. Level checks test the square, the colour and the count.
 */
#include "pieces/SodaBottles.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <exception>

#include "board/BoardSession.h"
#include "board/FieldAssistant.h"
#include "board/IChip.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "board/Utils.h"
#include "engine/Cast.h"
#include "engine/CloneNode.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

namespace {

constexpr const char* kTemplatePrefix = "Icon/templates/Bottle_";
constexpr const char* kBottleRoot = "Icon/layers";

template <class T, class Method>
engine::Delegate<void(ISlotContent*)> Listener(T* piece, Method method) {
    return {piece, method};
}

// The colours the running level deals: the first colorCount of the six.
int DesignColorCount() {
    // The running field's design comes first, then the session's, then the selected one. Without
    // any design the count is 0, and a colorCount beyond the palette is cut to the palette's size.
    std::shared_ptr<LevelDesign> design;
    if (FieldAssistant* field = FieldAssistant::main()) design = field->design;
    if (!design && BoardSession::current) design = BoardSession::current->fieldDesign();
    if (!design) design = LevelDesign::selected;
    if (!design) return 0;
    return std::clamp(design->colorCount, 0, static_cast<int>(ItemColorUtils::physiscalColors.size()));
}

// The crate's object sits in the middle of its square, under the owner cell.
void PlaceOnSquare(ISlotContent* crate, Slot* owner) {
    if (!owner) return;
    const float offset = Project::main() ? Project::main()->slot_offset : 0.77f;
    engine::Node* node = crate->GetNode();
    node->SetParent(owner->GetNode(), false);
    // The owner is the upper left cell of the square, so its middle lies half a step right and
    // half a step down: with 0.77 that is (0.385, -0.385).
    node->SetLocalPosition({offset * 0.5f, -offset * 0.5f, 0});
    node->SetLocalScale(engine::Vec3::One());
    crate->slot = owner;
    // A crate that is already the owner's block is not attached a second time.
    if (owner->block() != crate) owner->AttachContent(crate);
}

// The owner cell, then the cells it colonises.
std::vector<const Slot*> SquareCells(const Slot* owner) {
    // A null owner would give a list holding one null, so callers test the owner first.
    std::vector<const Slot*> cells{owner};
    if (owner && owner->Colonies)
        for (const Slot* colony : *owner->Colonies) cells.push_back(colony);
    return cells;
}

// A matched coloured chip, not a bomb, beside the given cell.
bool ColouredMatchBeside(const Slot* cell, const ISlotContent* content) {
    // A true result also promises that colored() is not null, which the callers rely on when they
    // read the colour.
    return PieceProtocol::IsMatchedNeighbour(cell, content) && content->colored();
}

// Callers pass a source that is not null, so a remembered source that no longer exists cannot
// match it.
bool Seen(const std::vector<engine::Ref<ILiveContent>>& sources, const ILiveContent* from) {
    return std::any_of(sources.begin(), sources.end(), [from](const auto& seen) { return seen.Get() == from; });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// ---- layout

const std::map<int, std::vector<float>> SodaLayout::layoutBottlePos = {
    {2, {-0.153f, 0.177f}},
    {3, {-0.153f, 0.177f, 0.494f}},
    {4, {-0.153f, 0.177f, 0.494f, -0.476f}},
    {5, {0.016f, -0.254f, 0.284f, -0.52f, 0.544f}},
    {6, {0.134f, -0.096f, 0.357f, -0.32f, 0.566f, -0.543f}},
};

float SodaLayout::ScaleFor(int count) {
    if (count == 5) return 0.86f;
    if (count == 6) return 0.72f;
    return 1.f;
}

// Changes only the x of each bottle, and its scale for five or six. A count outside the table,
// such as 1, leaves the bottles where they are. The places do not run from left to right: with
// four bottles the last one goes to -0.476, the far left.
void SodaLayout::Apply(const std::vector<engine::Ref<engine::Node>>& bottles, int count) {
    auto row = layoutBottlePos.find(count);
    if (row == layoutBottlePos.end()) return;
    const float scale = ScaleFor(count);
    for (size_t i = 0; i < row->second.size() && i < bottles.size(); ++i) {
        engine::Node* bottle = bottles[i].Get();
        if (!bottle) continue;
        engine::Vec3 at = bottle->LocalPosition();
        at.x = row->second[i];
        bottle->SetLocalPosition(at);
        if (scale != 1.f) bottle->SetLocalScale({scale, 1, 1});
    }
}

// ---- SodaBottle

namespace {
// A crate's end: its last bottle goes as the others did, then the crate waits for its look to finish.
template <class Crate>
engine::Routine EmptyLastBottle(Crate* crate) {
    try {
        // With layer 0 the bottle goes without the event that OnChangeLayer raises for earlier
        // ones. An exception is logged, so the wait below still happens.
        crate->OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_yield engine::WaitSeconds{Crate::kDestroyTime};
}
}  // namespace

void SodaBottle::Initialize() {
    IBlock::Initialize();
    size = _size;
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &SodaBottle::OnContentDestroyed));
    // The template's look is noted once: a crate given back shows it again.
    FindLayerObjects(GetNode());
    // layerColors holds the colours still in the crate. It is filled here and not in Reset, so the
    // level's design must be known by now; a colorCount of 4 gives the first four colours.
    layerColors.clear();
    const int colours = DesignColorCount();
    for (int i = 0; i < colours; ++i) layerColors.push_back(ItemColorUtils::physiscalColors[static_cast<size_t>(i)]);
}

void SodaBottle::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &SodaBottle::OnContentDestroyed));
    IBlock::OnKill();
}

void SodaBottle::Reset() {
    IBlock::Reset();
    _layer = 0;
    isHit = false;
    privBombs.clear();
    _destoryContentColor = ItemColor::Unknown;
    ShowTemplateLook();
}

// A hit without a source takes at most one bottle until the reaction clears isHit. A hit with a
// source counts only for boosters and bombs, once per source, and neither tests nor sets isHit:
// one match and two different bombs can take three bottles in a move.
int SodaBottle::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    if (!from) {
        if (isHit) return 0;
        isHit = true;
        return IBlock::Hit(reason, nullptr, ancestor);
    }
    if (reason != HitReason::Booster && reason != HitReason::BombExplosion) return 0;
    if (Seen(privBombs, from)) return 0;
    // A blast has no colour of its own, so one of the remaining colours is drawn for OnChangeLayer
    // to remove.
    _destoryContentColor = Utils::GetRandom(layerColors);
    privBombs.emplace_back(from);
    return IBlock::Hit(reason, nullptr, ancestor);
}

void SodaBottle::OnChangeLayer(int layer) {
    PieceProtocol::PlayCueSound(kCue);
    // Draws a colour when none has been noted yet, as for a first hit that came from neither a
    // match nor a blast.
    if (!ItemColorUtils::IsPhysicalColor(_destoryContentColor)) _destoryContentColor = Utils::GetRandom(layerColors);
    // The colour's number is also its place in layerObjects, so the child objects must stand in
    // the order of the colours.
    const auto index = static_cast<size_t>(_destoryContentColor);
    if (ItemColorUtils::IsPhysicalColor(_destoryContentColor) && index < layerObjects.size())
        if (engine::Node* bottle = layerObjects[index].Get()) bottle->SetActive(false);
    // A colour taken out can be neither drawn nor matched again.
    std::erase(layerColors, _destoryContentColor);
    // Announces each bottle but the last, while _destoryContentColor still names its colour for
    // GetGoalIconName.
    if (layer > 0) Project::onSlotContentPrepareToDestroy.Invoke(this);
}

engine::Routine SodaBottle::Destroying() { return EmptyLastBottle(this); }

void SodaBottle::OnSetupByContentInfo(Slot* owner, const ::SlotContent&) {
    _layer = DesignColorCount();
    PlaceOnSquare(this, owner);
    // Hides every bottle first, then shows as many as there are colours. With four colours the
    // first four objects appear and take the table's row for four.
    for (const auto& object : layerObjects)
        if (engine::Node* node = object.Get()) node->SetActive(false);
    for (size_t i = 0; i < layerColors.size() && i < layerObjects.size(); ++i)
        if (engine::Node* node = layerObjects[i].Get()) node->SetActive(true);
    SodaLayout::Apply(layerObjects, _layer);
}

void SodaBottle::OnSetup(Slot* owner) {
    _layer = DesignColorCount();
    PlaceOnSquare(this, owner);
}

// Adds the lower-case name of the colour last noted, so "Soda" with a colour named "Blue" gives
// "Sodablue". Before any bottle was hit the name is returned unchanged.
std::string SodaBottle::GetGoalIconName(const std::string& goalIconName, ItemColor) {
    if (_destoryContentColor == ItemColor::Unknown) return goalIconName;
    return goalIconName + Lower(ItemColorUtils::Name(_destoryContentColor));
}

// At most one bottle per move from matches, tested from each cell of the square.
void SodaBottle::OnContentDestroyed(ISlotContent* content) {
    const Slot* owner = slot.Get();
    if (!owner || !content) return;
    // The cells are a copied list, so a hit that changes the owner's colonies does not disturb the
    // loop.
    for (const Slot* cell : SquareCells(owner)) {
        if (!ColouredMatchBeside(cell, content)) continue;
        const ItemColor colour = content->colored()->color();
        if (isHit || std::find(layerColors.begin(), layerColors.end(), colour) == layerColors.end()) continue;
        // Noted before the hit, because OnChangeLayer reads it to know which bottle goes.
        _destoryContentColor = colour;
        if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
        // Set after the hit: Hit refuses a hit without a source once isHit is true, so setting it
        // earlier would lose the bottle. It also stops the remaining cells of the square from
        // taking another.
        isHit = true;
    }
}

// ---- SodaBottleSameColor

void SodaBottleSameColor::Initialize() {
    IBlock::Initialize();
    size = _size;
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &SodaBottleSameColor::OnContentDestroyed));
    // The templates are looked up once per object and kept when it is reused. A colour without a
    // template gets no entry, which the setup reports if a level asks for it.
    if (bottleTemplates.empty()) {
        for (ItemColor colour : ItemColorUtils::physiscalColors)
            if (engine::Node* found = GetNode()->Find(kTemplatePrefix + std::string(ItemColorUtils::Name(colour))))
                bottleTemplates[colour] = found;
        bottleRoot = GetNode()->Find(kBottleRoot);
    }
}

void SodaBottleSameColor::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &SodaBottleSameColor::OnContentDestroyed));
    IBlock::OnKill();
}

void SodaBottleSameColor::Reset() {
    IBlock::Reset();
    // The bottles are clones made for one level record, so they are destroyed here and not merely
    // hidden.
    ClearBottles();
    _layer = 0;
    color = ItemColor::Unknown;
    isHit = false;
    privBombs.clear();
}

void SodaBottleSameColor::ClearBottles() {
    for (const auto& bottle : bottles)
        if (engine::Node* node = bottle.Get()) engine::Node::Destroy(node);
    bottles.clear();
}

// Follows the same limits as SodaBottle: one bottle for hits without a source until the marks are
// cleared, and one for each booster or bomb. No colour is chosen, since all the bottles share one.
int SodaBottleSameColor::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    if (!from) {
        if (isHit) return 0;
        isHit = true;
        return IBlock::Hit(reason, nullptr, ancestor);
    }
    if (reason != HitReason::Booster && reason != HitReason::BombExplosion) return 0;
    if (Seen(privBombs, from)) return 0;
    privBombs.emplace_back(from);
    return IBlock::Hit(reason, nullptr, ancestor);
}

void SodaBottleSameColor::OnChangeLayer(int layer) {
    PieceProtocol::PlayCueSound(kCue);
    if (!bottles.empty()) {
        if (engine::Node* first = bottles.front().Get()) engine::Node::Destroy(first);
        // Bottles go in the order of the layout row and the others keep their places: of three,
        // the one at -0.153 goes first, then 0.177, then 0.494.
        bottles.erase(bottles.begin());
    }
    if (layer > 0) Project::onSlotContentPrepareToDestroy.Invoke(this);
}

engine::Routine SodaBottleSameColor::Destroying() { return EmptyLastBottle(this); }

void SodaBottleSameColor::OnSetupByContentInfo(Slot* owner, const ::SlotContent& record) {
    // Setting up a crate again must not add to the bottles it already has.
    ClearBottles();
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    const LevelParameter* count = FindParameter(record.parameters, "layer");
    color = colour ? colour->ItemColor : ItemColor::Unknown;
    const int n = count ? count->Int() : 0;
    auto found = bottleTemplates.find(color);
    engine::Node* bottle = found != bottleTemplates.end() ? found->second.Get() : nullptr;
    engine::Node* root = bottleRoot.Get();
    // The template and root matter only when there is something to copy; with n at 0 or below, the
    // loop does not run and neither pointer is used.
    if (n > 0 && (!bottle || !root)) {
        // A colour the crate has no bottle for: no bottles, so nothing to empty.
        engine::Log::Error("SodaBottleSameColor in cell " + (owner ? owner->position.ToString() : std::string("?")) +
                           ": no bottle template for \"color\" " + std::string(ItemColorUtils::Name(color)) + " (" +
                           std::to_string(static_cast<int>(color)) + "); the crate has no bottles");
    } else {
        for (int i = 0; i < n; ++i) {
            engine::Node* copy = engine::CloneNode(*bottle, root);
            copy->SetName("Bottle_" + std::to_string(i));
            copy->SetActive(true);
            bottles.emplace_back(copy);
        }
    }
    // Counts the bottles really made, not the number asked for, so layers and bottles agree: a
    // "layer" of 3 gives Bottle_0 to Bottle_2 and 3 layers, a failed lookup gives 0.
    _layer = static_cast<int>(bottles.size());
    PlaceOnSquare(this, owner);
    SodaLayout::Apply(bottles, _layer);
}

void SodaBottleSameColor::OnSetup(Slot* owner) {
    _layer = DesignColorCount();
    PlaceOnSquare(this, owner);
}

void SodaBottleSameColor::OnContentDestroyed(ISlotContent* content) {
    const Slot* owner = slot.Get();
    if (!owner || !content) return;
    for (const Slot* cell : SquareCells(owner)) {
        if (!ColouredMatchBeside(cell, content)) continue;
        // Only the crate's own colour counts, and isHit keeps matches to one bottle until the
        // reaction clears it.
        if (isHit || content->colored()->color() != color) continue;
        if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
        isHit = true;
    }
}

// ---- reactions

namespace {
// Free routines: a coroutine member of a copyable class would hand the object to the promise.
template <class Crate>
engine::Routine ForgetMarks() {
    std::vector<Crate*> crates;
    for (const auto& [at, cell] : Slot::allActive)
        if (auto* one = cell ? engine::As<Crate>(cell->GetCurrentContent()) : nullptr) crates.push_back(one);
    // Without a crate of this kind on the board the routine ends with no result. With one it asks
    // for gravity, whether or not a crate was hit.
    if (crates.empty()) co_return;
    for (Crate* one : crates) {
        one->isHit = false;
        one->privBombs.clear();
    }
    co_yield std::any(ReactionResult::Gravity);
}
}  // namespace

engine::Routine SodaReaction::React() { return ForgetMarks<SodaBottle>(); }

engine::Routine SodaSameColorReaction::React() { return ForgetMarks<SodaBottleSameColor>(); }

// ---- level file

namespace {

// Finds the cell by the record's address, since the check is handed no position. The record must
// therefore be the design's own object; an equal copy would not be found.
const SlotSettings* CellOf(const ::SlotContent& record, const LevelDesign& design) {
    for (const auto& cell : design.slots)
        if (cell && std::any_of(cell->content.begin(), cell->content.end(),
                                [&](const auto& c) { return c.get() == &record; }))
            return cell.get();
    return nullptr;
}

// The square down and right of the crate's cell lies on the board, and holds nothing but the crate
// (a generator may stay).
std::string SquareProblem(const ::SlotContent& record, const LevelDesign& design, const std::string& piece) {
    const SlotSettings* home = CellOf(record, design);
    // A record that belongs to no cell of the design has no square to test and is passed without a
    // problem.
    if (!home) return {};
    const int2 at = home->position;
    // Down means a smaller y: a crate at (3, 5) also covers (4, 5), (3, 4) and (4, 4).
    for (const int2 part : {int2(at.x + 1, at.y), int2(at.x, at.y - 1), int2(at.x + 1, at.y - 1)}) {
        auto cell = std::find_if(design.slots.begin(), design.slots.end(),
                                 [&](const auto& s) { return s && s->position == part; });
        if (cell == design.slots.end())
            return piece + " covers the 2x2 square down and right of its cell, but " + part.ToString() +
                   " is not a cell of the board";
        for (const auto& content : (*cell)->content)
            if (content->name != "Generator")
                return piece + " covers " + part.ToString() + ", which must be empty but holds " + content->name;
    }
    // The record is skipped by address and not by name, so a second crate in the same cell is
    // still reported.
    for (const auto& content : home->content)
        if (content.get() != &record && content->name != "Generator")
            return piece + " fills its cell but shares it with " + content->name;
    return {};
}

// Reports the first problem found, in the order square, colour, count; an empty string means none.
std::string SameColourProblem(const ::SlotContent& record, const LevelDesign& design) {
    if (std::string problem = SquareProblem(record, design, "SodaBottleSameColor"); !problem.empty()) return problem;
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    const ItemColor c = colour ? colour->ItemColor : ItemColor::Unknown;
    const int index = static_cast<int>(c);
    // The level deals its first colorCount colours, so with 4 the numbers 0 to 3 pass. A bottle of
    // another colour could not be matched.
    if (!ItemColorUtils::IsPhysicalColor(c) || index >= design.colorCount)
        return "SodaBottleSameColor \"color\" is " +
               (ItemColorUtils::Name(c).empty() ? std::to_string(index) : std::string(ItemColorUtils::Name(c))) +
               ": not one of the level's " + std::to_string(design.colorCount) + " colours";
    const LevelParameter* count = FindParameter(record.parameters, "layer");
    const int n = count ? count->Int() : 0;
    if (n < 1 || n > SodaBottleSameColor::kMaxBottles)
        return "SodaBottleSameColor \"layer\" is " + std::to_string(n) + ": it holds 1 to " +
               std::to_string(SodaBottleSameColor::kMaxBottles) + " bottles";
    return {};
}

}  // namespace

void InstallSodaBottleChecks() {
    // Only the square is tested, because this crate takes its bottles from the level's colour
    // count and reads nothing from its record.
    LevelDesignParser::SetContentCheck("SodaBottle", [](const ::SlotContent& record, const LevelDesign& design) {
        return SquareProblem(record, design, "SodaBottle");
    });
    LevelDesignParser::SetContentCheck("SodaBottleSameColor", SameColourProblem);
}

void RegisterSodaBottles() {
    engine::ComponentRegistry::Register<SodaBottle>("SodaBottle", LayerObjectsField<SodaBottle>());
    // Has no layer objects to register: its templates are found by path in Initialize and its
    // bottles are cloned in the setup.
    engine::ComponentRegistry::Register<SodaBottleSameColor>("SodaBottleSameColor");
}

}  // namespace Vexmor::GameCore
