/*
 * Implements three pieces that take damage when something beside them is matched. Each one
 * subscribes to Project::onSlotContentPrepareToDestroy in Initialize and unsubscribes in OnKill;
 * its handler filters the content reported and then hits its own cell through HitAndScore instead
 * of lowering a layer count itself. OnChangeLayer and the Destroying routines only bring the look,
 * the sound and the effects in line with that. The end of the file adds the tests for level
 * records and registers the pieces as components.
 */
#include "pieces/Balloons.h"

#include <cctype>
#include <exception>
#include <string_view>

#include "board/EffectManager.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/SetSpriteColor.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/PieceProtocol.h"
#include "pieces/StoneIron.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {

// The delegate is built anew for subscribing and for unsubscribing, so both calls must name the
// same piece and method for the removal to match.
template <class T, class Method>
engine::Delegate<void(ISlotContent*)> Listener(T* piece, Method method) {
    return {piece, method};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The lower-case name becomes part of goal icon names and picks effect variants, so a change to
// the colour names reaches those too.
std::string ColourName(ItemColor colour) { return Lower(ItemColorUtils::Name(colour)); }

engine::Node* CellNode(const ISlotContent* piece) {
    const Slot* own = piece->slot.Get();
    return own ? own->GetNode() : nullptr;
}

// The neighbour tests the balloons share: not itself, not while it goes, no stone, on a free cell.
bool BalloonReacts(ISlotContent* piece, ISlotContent* content) {
    // Null content is turned away here, so callers may dereference the content once this function
    // has returned true.
    if (piece->destroying() || piece->willbeDestroyed || content == piece || !content) return false;
    if (dynamic_cast<StoneChip*>(content)) return false;
    // A true result also means the piece has a cell, which lets the handlers use slot without
    // another test.
    const Slot* own = piece->slot.Get();
    if (!own || own->cage()) return false;
    return PieceProtocol::IsMatchedNeighbour(own, content);
}

// Content must not be null. Content without a colour never matches.
bool SameColour(const ISlotContent* content, ItemColor colour) {
    const IColored* other = content->colored();
    return other && other->color() == colour;
}

}  // namespace

// ---- BalloonChip

void BalloonChip::Initialize() {
    IChip::Initialize();
    FindLayerObjects(GetNode());
    // The marks take their length from layerObjects, so the objects have to be found first;
    // HasLayerObject answers false for an index past the end.
    gone_.assign(layerObjects.size(), false);
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &BalloonChip::OnChipDestroyed));
}

void BalloonChip::OnKill() {
    // The event is static and its delegate points at this piece, so an entry left behind would
    // call into a piece that is gone.
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &BalloonChip::OnChipDestroyed));
    IChip::OnKill();
}

void BalloonChip::Reset() {
    IChip::Reset();
    _layer = 0;
    // Marks and look are restored together: a mark left true would make OnChangeLayer skip an
    // object that is visible again.
    gone_.assign(layerObjects.size(), false);
    ShowTemplateLook();
}

// Marks the layer as gone even when its object reference is empty; an index past the end is
// ignored.
void BalloonChip::PutAway(size_t i) {
    if (i >= layerObjects.size()) return;
    gone_[i] = true;
    if (engine::Node* node = layerObjects[i].Get()) node->SetActive(false);
}

void BalloonChip::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    const int n = p ? p->Int() : 0;
    // A missing, zero or negative "layer" counts as 1. With three objects and "layer" 2, the loop
    // puts away object 2, the block after it hides object 0, and object 1 alone stays visible.
    _layer = n > 1 ? n : 1;
    for (int i = static_cast<int>(layerObjects.size()) - 1; i >= _layer; --i) PutAway(static_cast<size_t>(i));
    // The lower objects are hidden without being marked gone, because OnChangeLayer must still
    // find them and show them one by one.
    if (layerObjects.size() >= 3 && _layer >= 2)
        for (int i = 0; i <= _layer - 2 && i < static_cast<int>(layerObjects.size()); ++i)
            if (engine::Node* node = layerObjects[static_cast<size_t>(i)].Get()) node->SetActive(false);
}

// Takes the new layer count, not the number lost. With three objects, going from 3 to 2 shows
// object 1 and puts away object 2. A drop straight from 2 to 0 skips object 2, already gone, then
// shows object 0 for a moment while putting away 1, and finally puts away 0, so nothing stays
// visible.
void BalloonChip::OnChangeLayer(int layer) {
    if (animator) animator->Play("LayerDown");
    if (layer == 0) PieceProtocol::PlayCue(kPopCue, kPopTime, CellNode(this), false, true);
    const int last = static_cast<int>(layerObjects.size()) - 1;
    if (layer > last) return;
    for (int i = last; i >= layer && i >= 0; --i) {
        if (!HasLayerObject(static_cast<size_t>(i))) continue;
        if (i > 0)
            if (engine::Node* below = layerObjects[static_cast<size_t>(i - 1)].Get()) below->SetActive(true);
        PutAway(static_cast<size_t>(i));
    }
}

engine::Routine BalloonChip::Destroying() {
    try {
        if (ContentSound* player = sound.Get()) player->Play(kPopCue);
        // Layer 0 puts away whatever objects remain and plays the pop effect; an exception on the
        // way is logged and the routine still ends normally.
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void BalloonChip::OnChipDestroyed(ISlotContent* content) {
    if (!BalloonReacts(this, content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
}

// ---- ColorBalloon

void ColorBalloon::Initialize() {
    IChip::Initialize();
    _iconTransform = GetNode()->FindChild("Icon");
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &ColorBalloon::OnChipDestroyed));
    // Paints with the colour held so far, which is Unknown unless setColor ran earlier; the
    // level's colour comes with OnSetupByContentInfo.
    if (engine::Node* icon = _iconTransform.Get())
        if (auto* paint = icon->GetComponent<SetSpriteColor>()) paint->SetColor(_color, true);
}

void ColorBalloon::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &ColorBalloon::OnChipDestroyed));
    IChip::OnKill();
}

void ColorBalloon::Reset() {
    IChip::Reset();
    _color = ItemColor::Unknown;
}

void ColorBalloon::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* p = FindParameter(record.parameters, "color");
    // Goes through Repaint because setColor alone would leave the object in its old colour.
    ISlotContent::Repaint(this, p ? p->ItemColor : ItemColor::Unknown);
}

void ColorBalloon::OnSetup(Slot*) { ISlotContent::Repaint(this, _color); }

// Uses the balloon's own colour and ignores the one passed in.
std::string ColorBalloon::GetGoalIconName(const std::string& name, ItemColor) { return name + ColourName(_color); }

engine::Routine ColorBalloon::Destroying() {
    try {
        if (animator) animator->Play("LayerDown");
        PieceProtocol::PlayCueSound(kPopCue);
        PieceProtocol::PlayCue(kPopCue, kPopTime, CellNode(this), false, true, ColourName(_color));
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void ColorBalloon::OnChipDestroyed(ISlotContent* content) {
    // The order matters: BalloonReacts rejects null before SameColour dereferences the content.
    if (!BalloonReacts(this, content) || !SameColour(content, _color)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
}

// ---- ColorBox

void ColorBox::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &ColorBox::OnContentDestroyed));
    engine::Node* real = GetNode()->Find("Icon/RealIcon");
    if (real) IconRenderer = real;
    iconColor = real ? real->GetComponent<SetSpriteColor>() : nullptr;
    FindLayerObjects(GetNode());
    // Comes last because it paints through iconColor and layerObjects, both filled just above.
    Recolour();
}

void ColorBox::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &ColorBox::OnContentDestroyed));
    IBlock::OnKill();
}

// Beyond the base reset only the fields change; the objects are repainted when
// OnSetupByContentInfo calls Recolour.
void ColorBox::Reset() {
    IBlock::Reset();
    _layer = 0;
    _color = ItemColor::Blue;
}

void ColorBox::Recolour() {
    if (SetSpriteColor* paint = iconColor.Get()) paint->SetColor(_color, true);
    // Every layer object is painted, hidden ones included, so a layer that shows up later already
    // has the right colour.
    for (const auto& object : layerObjects)
        if (engine::Node* node = object.Get())
            if (auto* paint = node->GetComponent<SetSpriteColor>()) paint->SetColor(_color, true);
}

int ColorBox::Hit(HitReason reason, ILiveContent*, bool ancestor) { return IBlock::Hit(reason, nullptr, ancestor); }

void ColorBox::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* layer = FindParameter(record.parameters, "layer");
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    // The count is taken as written, without the minimum of 1 that BalloonChip applies.
    _layer = layer ? layer->Int() : 0;
    _color = colour ? colour->ItemColor : ItemColor::Unknown;
    Recolour();
    PieceProtocol::ShowLayer(layerObjects, _layer);
}

void ColorBox::OnSetup(Slot*) { PieceProtocol::ShowLayer(layerObjects, _layer); }

std::string ColorBox::GetGoalIconName(const std::string& name, ItemColor) { return name + ColourName(_color); }

void ColorBox::OnChangeLayer(int layer) {
    if (animator) animator->Play("LayerDown");
    const Slot* own = slot.Get();
    // Sound and effect play only while the box is still its cell's block; the layer objects are
    // updated either way.
    if (own && own->block() == this) {
        // Both cases use the effect kBreakCue and differ in the variant: the colour name plus "2"
        // when one layer is left, the plain name when none is. A drop from 3 to 2 plays neither,
        // only the animation.
        if (layer == 1) {
            PieceProtocol::PlayCueSound(kCrackCue);
            PieceProtocol::PlayCue(kBreakCue, kCueTime, own->GetNode(), false, true, ColourName(_color) + "2");
        } else if (layer == 0) {
            PieceProtocol::PlayCueSound(kBreakCue);
            PieceProtocol::PlayCue(kBreakCue, kCueTime, own->GetNode(), false, true, ColourName(_color));
        }
    }
    PieceProtocol::ShowLayer(layerObjects, layer);
}

engine::Routine ColorBox::Destroying() {
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void ColorBox::OnContentDestroyed(ISlotContent* content) {
    const Slot* own = slot.Get();
    // The null test must stay ahead of SameColour, which dereferences the content.
    if (!own || own->cage() || !content) return;
    if (!PieceProtocol::IsMatchedNeighbour(own, content) || !SameColour(content, _color)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
}

// ---- level files

namespace {
// Returns an empty text when the record is fine. In a level with 4 colours, indices 0 to 3 pass
// and 4 is reported, while Unknown passes whatever the count.
std::string ColourProblem(const ::SlotContent& record, const char* piece, const LevelDesign& design) {
    // Unknown is dealt a level colour when the board is made; without the parameter it stays Unknown.
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    if (!colour) return std::string(piece) + " has no \"color\"";
    const ItemColor c = colour->ItemColor;
    const int index = static_cast<int>(c);
    if (c == ItemColor::Unknown || (index >= 0 && index < design.colorCount)) return {};
    return std::string(piece) + " \"color\" is " + std::string(ItemColorUtils::Name(c)) + ": not one of the level's " +
           std::to_string(design.colorCount) + " colours";
}
}  // namespace

void InstallBalloonChecks() {
    // The return type is spelled out because it cannot be deduced from the empty braces. A record
    // without "layer" passes, since setup reads it as 1; with a maximum of 3, a "layer" of 4 is
    // reported.
    LevelDesignParser::SetContentCheck("Balloon", [](const ::SlotContent& record, const LevelDesign&) -> std::string {
        const LevelParameter* p = FindParameter(record.parameters, "layer");
        if (!p || p->Int() <= BalloonChip::kMaxLayers) return {};
        return "Balloon \"layer\" is " + std::to_string(p->Int()) + ": it has at most " +
               std::to_string(BalloonChip::kMaxLayers) + " layers";
    });
    LevelDesignParser::SetContentCheck("ColorBalloon", [](const ::SlotContent& record, const LevelDesign& design) {
        return ColourProblem(record, "ColorBalloon", design);
    });
    LevelDesignParser::SetContentCheck("ColorBox", [](const ::SlotContent& record, const LevelDesign& design) {
        // A layer problem hides a colour problem in the same record: one message is returned at a
        // time.
        if (std::string problem = LayerProblem(record, "ColorBox", ColorBox::kMaxLayers); !problem.empty()) return problem;
        return ColourProblem(record, "ColorBox", design);
    });
}

void RegisterBalloons() {
    using engine::field;
    engine::ComponentRegistry::Register<BalloonChip>("BalloonChip", LayerObjectsField<BalloonChip>());
    engine::ComponentRegistry::Register<ColorBalloon>("ColorBalloon");
    engine::ComponentRegistry::Register<ColorBox>("ColorBox", LayerObjectsField<ColorBox>());
}

}  // namespace Vexmor::GameCore
