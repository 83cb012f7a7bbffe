/*
 * Builds the board from a level design and later adds, replaces and removes its pieces. Build
 * validates the level, makes the folder, background and mask, then creates slots and fills each
 * from its records, and announces the finished board through an event. After that, Add and
 * AddEntry choose a slot and displace what is there, while Place does the attaching. The
 * half-board offsets set in Build are shared state: cell positions are computed from them, so they
 * must be set before a slot or background is placed.
 */
#include "board/FieldAssistant.h"

#include <exception>
#include <typeinfo>

#include "assets/Res.h"
#include "board/BoardSession.h"
#include "board/Content.h"
#include "board/DelayedAccess.h"
#include "board/DisplayCell.h"
#include "board/GameCamera.h"
#include "board/IChip.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelFileError.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContentBases.h"
#include "board/Utils.h"
#include "core/DebugUtil.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/SpriteClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "tables/TableMatchElement.h"
#include "ui/UIManager.h"

namespace Vexmor::GameCore {

namespace {

float SlotOffset() { return Project::main() ? Project::main()->slot_offset : 0.77f; }

// Catches a failing emit and logs it, so callers treat a missing feature as null and carry on with
// the rest of the board.
ISlotContent* EmitFeature(const std::string& name) {
    try {
        return Content::Emit<ISlotContent>(name, Content::ContentType::Feature);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FieldAssistant: ") + name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

// The running session's level goes first; LevelDesign::selected is used only when there is no
// session or it has no design.
engine::Routine FieldAssistant::CreateField() {
    std::shared_ptr<LevelDesign> level = BoardSession::current ? BoardSession::current->fieldDesign() : nullptr;
    return Build(level ? level : LevelDesign::selected);
}

engine::Routine FieldAssistant::CreateField(std::shared_ptr<LevelDesign> level) { return Build(std::move(level)); }

// Drives the build to its end within one call, so its frame waits cost no frames here. The result
// is true only if Build got past its early exits and reached its last steps.
bool FieldAssistant::BuildNow(std::shared_ptr<LevelDesign> level) {
    built_ = false;
    engine::Routine routine = Build(std::move(level));
    while (routine.MoveNext()) {
    }
    return built_;
}

void FieldAssistant::SetFieldLayer(engine::Node* node) {
    if (!node) return;
    node->SetLayer(kField2Layer);
    for (engine::Node* child : node->Children()) SetFieldLayer(child);
}

engine::Routine FieldAssistant::Build(std::shared_ptr<LevelDesign> level) {
    built_ = false;
    if (!level) {
        engine::Log::Error("FieldAssistant: no level design to build the board from");
        co_return;
    }
    // A board is built whole or not at all.
    try {
        // Runs before design is replaced or a node is made, so a rejected level leaves both the
        // scene and the previous design as they were.
        LevelDesignParser::Validate(*level);
    } catch (const LevelFileError& e) {
        engine::Log::Error(std::string("FieldAssistant: ") + level->ToString() + ": " + e.what());
        co_return;
    }
    design = level;

    engine::Node* fight = engine::Engine::Current().FindRoot("Fight");
    if (!fight) {
        engine::Log::Warning("FieldAssistant: the scene has no object Fight; the board gets one");
        fight = engine::Node::Create("Fight");
    }
    engine::Node* folder = engine::Node::Create("SceneFolder", fight);
    Utils::Reset(folder);
    sceneFolder = folder;
    engine::Node* background = engine::Node::Create("displayCell", folder);
    auto* cells = background->AddComponent<Match3::Display::DisplayCell>();
    displayCell = background;
    LightGroupHelper = {};

    float pitch = SlotOffset();
    // Half the board's extent, which centres it on the origin. With 9 columns and a pitch of 0.77
    // this is 3.465, so column 0 is centred at 0.385 - 3.465 = -3.08 and column 8 at 3.08. The
    // background and the slots below read these values.
    slotOffsetX = pitch * static_cast<float>(level->width()) * 0.5f;
    slotOffsetY = pitch * static_cast<float>(level->height()) * 0.5f;
    // The board's mask: contents outside the board (chips falling in from above) are not drawn.
    auto* mask = folder->AddComponent<engine::SpriteClip>();
    mask->size = {slotOffsetX * 2, slotOffsetY * 2};
    mask->layers = engine::Camera::LayerBit(kField2Layer);

    if (BoardSession::current) BoardSession::current->CreateGoals(folder);

    // The delay is 2 seconds and the first request is granted, so the build gives up a frame right
    // after its first slot and then at most once every two seconds.
    DelayedAccess pause(2, false);
    std::vector<int2> positions;
    positions.reserve(level->slots.size());
    for (const auto& cell : level->slots) positions.push_back(cell->position);
    cells->Build(level->width(), level->height(), positions, background, kCellTemplate, 0);
    // Has to come before the loop, since CreateASlot registers the new slots in this table.
    Slot::all.Clear();

    for (const auto& cell : level->slots) {
        // May return a slot that already exists, because a big piece handled earlier creates the
        // cells it covers.
        Slot* slot = CreateASlot(cell->position);
        if (pause.GetAccess()) co_yield engine::WaitFrame{};
        for (const auto& entry : cell->content) {
            if (entry->name == "LightGroup")
                LightGroupHelper.Add(FindOrAddParameter(entry->parameters, "group").Int(), cell->position);
            // Chip modifiers wait for the second pass: they attach to the slot's chip, which may
            // stand later in the same content list.
            if (entry->type == ::SlotContent::Type::ChipModifier) continue;
            ISlotContent* content = EmitFeature(entry->name);
            if (!content) {
                engine::Log::Error("no feature:" + entry->name);
                continue;
            }
            content->elementId = entry->elementId;
            content->Direction = (*entry)["direction"].Direction;
            content->Setup(slot, entry.get());
            SetFieldLayer(content->GetNode());
            if (pause.GetAccess()) co_yield engine::WaitFrame{};
            Colonize(slot, content);
            // Comes after Setup and Colonize, so the piece has its slot and its covered cells when
            // it reads its record.
            if (auto* setup = dynamic_cast<INeedToBeSetup*>(content)) setup->OnSetupByContentInfo(slot, *entry);
        }
        for (const auto& entry : cell->content) {
            if (entry->type != ::SlotContent::Type::ChipModifier) continue;
            ISlotContent* content = EmitFeature(entry->name);
            if (!content) {
                engine::Log::Error("no feature:" + entry->name);
                continue;
            }
            content->elementId = entry->elementId;
            auto* modifier = dynamic_cast<IChipModifier*>(content);
            if (IChip* chip = slot->chip(); chip && modifier) {
                engine::Node* node = content->GetNode();
                // The modifier hangs on the chip's node, not on the slot's, so it moves along with
                // the chip.
                node->SetParent(chip->GetNode(), false);
                Utils::Reset(node);
                chip->setChipModifier(modifier);
                SetFieldLayer(node);
                if (pause.GetAccess()) co_yield engine::WaitFrame{};
            }
            if (auto* setup = dynamic_cast<INeedToBeSetup*>(content)) setup->OnSetupByContentInfo(slot, *entry);
        }
    }

    // Needs the complete LightGroupHelper, which the loop above fills cell by cell.
    CreateLightGroupBg(level->width(), level->height());
    // Waits until the slots exist, including those made for big pieces. The event below comes
    // last, so its listeners meet a finished board.
    Slot::InitializeAll();
    Slot::dirty = true;
    built_ = true;
    Project::onSlotContentGenerated.Invoke();
}

// A big piece covers two by two cells, its owner at the top left. An owner at (3, 5) colonises (4,
// 5), (3, 4) and (4, 4); slots not there yet are created. Other content is left alone.
void FieldAssistant::Colonize(Slot* owner, ISlotContent* content) {
    if (!owner || !dynamic_cast<IBigSize*>(content)) return;
    const int2 at = owner->position;
    for (const int2& cell : {int2(at.x + 1, at.y), int2(at.x, at.y - 1), int2(at.x + 1, at.y - 1)})
        if (Slot* colony = CreateASlot(cell)) colony->setColonizer(owner);
}

// Live contents are killed first, while their nodes under the folder still exist. The light group
// backgrounds are children of that folder and go with it, so only their references are cleared.
void FieldAssistant::RemoveField() {
    ILiveContent::KillEverything();
    if (engine::Node* folder = sceneFolder.Get()) engine::Node::Destroy(folder);
    sceneFolder = nullptr;
    displayCell = nullptr;
    lightGroupBg.clear();
}

// Repeated calls for a cell give the same slot as long as it is registered. Without a template the
// slot is assembled on a bare node, so the caller gets a usable pointer either way.
Slot* FieldAssistant::CreateASlot(const int2& cell) {
    if (Slot* existing = GetSlot(cell); existing && existing->IsRegistered()) return existing;
    engine::Node* node = nullptr;
    if (Framework::Asset::Res::Inited())
        node = Framework::Asset::Res::LoadResource<engine::Node>(kSlotTemplate, false);
    if (!node) {
        engine::Log::Error("FieldAssistant: no slot template " + kSlotTemplate);
        node = engine::Node::Create("Slot");
    }
    Slot* slot = node->GetComponent<Slot>();
    if (!slot) slot = node->AddComponent<Slot>();
    if (!node->GetComponent<engine::BoxCollider2D>()) node->AddComponent<engine::BoxCollider2D>();
    node->SetName("Slot_" + std::to_string(cell.x) + "x" + std::to_string(cell.y));
    if (engine::Node* folder = sceneFolder.Get()) node->SetParent(folder, false);
    // Set after SetParent, which is told not to keep the world position; an earlier value would be
    // shifted by the folder's own transform.
    node->SetPosition(GetSlotPostion(cell));
    slot->position = cell;
    ILiveContent::Add(slot);
    Slot::all.Set(cell, slot);
    return slot;
}

// Goes from world to screen through the field camera and from screen to local coordinates of the
// UI canvas. If either is absent the result is a default point.
engine::Vec2 FieldAssistant::GetSlotWorldPositionOfUI(const int2& cell) const {
    GameCamera* camera = GameCamera::main();
    engine::Camera* fieldCamera = camera ? camera->fieldCamera.Get() : nullptr;
    UIManager* ui = UIManager::Inst();
    engine::ui::Canvas* canvas = ui ? ui->UICanvas.Get() : nullptr;
    if (!fieldCamera || !canvas) return {};
    engine::Vec2 screen = fieldCamera->WorldToScreenPoint(GetSlotPostion(cell));
    return canvas->GetRect().ScreenToLocal(screen);
}

// The added 0.5 gives the centre of the cell, not its corner. Cells outside the board work too:
// the background asks for column -1 to find the outline's corners.
engine::Vec3 FieldAssistant::GetSlotPostion(const int2& cell) const {
    float pitch = SlotOffset();
    return {(static_cast<float>(cell.x) + 0.5f) * pitch - slotOffsetX, (static_cast<float>(cell.y) + 0.5f) * pitch - slotOffsetY,
            0};
}

Slot* FieldAssistant::GetSlot(const int2& cell) { return Slot::HasSlot(cell); }

void FieldAssistant::HitSlots(const std::vector<int2>& cells, HitReason reason) {
    for (const int2& cell : cells)
        if (Slot* slot = GetSlot(cell)) slot->HitAndScore(reason, nullptr);
}

// Counts active slots whose chip is a default one and is not under a block.
int FieldAssistant::getRemainChipCount() const {
    int count = 0;
    for (auto& [at, slot] : Slot::allActive)
        if (IChip* chip = slot->chip(); chip && dynamic_cast<IDefaultSlotContent*>(chip) && !slot->block()) ++count;
    return count;
}

ISlotContent* FieldAssistant::Add(std::int32_t elementId, Slot* slot, ItemColor colour, HitReason) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    std::string prefab = row && row->prefabName ? *row->prefabName : std::string();
    if (prefab.empty()) {
        DebugUtil::LogError("未找到MatchElement：" + std::to_string(elementId));
        return nullptr;
    }
    ISlotContent* content = EmitFeature(prefab);
    if (!content) return nullptr;
    content->elementId = elementId;
    // Whatever reason the caller gives, the displaced piece is marked HitReason::Replace.
    return AddEntry(content, slot, colour, HitReason::Replace);
}

// With no slot given, picks a random one that suits the content, then takes out the chip or block
// in the way and puts the content there. It owns up to the outcome: either the content is placed,
// or it is killed and null comes back.
ISlotContent* FieldAssistant::AddEntry(ISlotContent* content, Slot* slot, ItemColor colour, HitReason reason) {
    if (!content) return nullptr;
    bool isChip = dynamic_cast<IChip*>(content) != nullptr;
    bool isBlock = dynamic_cast<IBlock*>(content) != nullptr;
    if (!slot) {
        std::vector<Slot*> candidates;
        for (auto& [at, each] : Slot::allActive) {
            // The optional isBeenOccupied callback lets others reserve cells; unset, it excludes
            // nothing.
            if (isBeenOccupied && isBeenOccupied(at)) continue;
            if (isChip || isBlock) {
                IChip* chip = each->chip();
                // A chip or block may land only on a default chip without a block, so a random
                // pick does not wipe out a special piece.
                if (!chip || !dynamic_cast<IDefaultSlotContent*>(chip) || each->block()) continue;
            } else if (dynamic_cast<ISlotModifier*>(content)) {
                // Compares concrete types, so a slot never gets a second modifier of the same
                // class by random choice; different modifiers may share it. Content that is
                // neither chip, block nor modifier accepts any active slot that is not reserved.
                bool same = each->CheckModifier([&](ISlotModifier* m) { return typeid(*m) == typeid(*content); });
                if (same) continue;
            }
            candidates.push_back(each);
        }
        slot = Utils::GetRandom(candidates);
        if (!slot) {
            // Nowhere to go: back to the pool rather than left registered off the board.
            content->Kill();
            return nullptr;
        }
    }
    // Only a chip or a block displaces something, and only its own kind. Slot modifiers are added
    // beside what is there.
    ISlotContent* replaced = nullptr;
    if (isChip)
        replaced = slot->chip();
    else if (isBlock)
        replaced = slot->block();
    if (replaced) {
        // An unspecified colour is inherited from the displaced piece, so replacing a coloured
        // chip keeps its colour; an explicit colour wins.
        if (colour == ItemColor::Unknown)
            if (const IColored* c = replaced->colored()) colour = c->color();
        replaced->hitReason = reason;
        // A listener that throws is logged and must not stop the replacement halfway.
        try {
            Project::onSlotContentPrepareToDestroy.Invoke(replaced);
        } catch (const std::exception& e) {
            DebugUtil::Log("Project.onSlotContentPrepareToDestroy error :{0}", std::string(e.what()));
        }
        // The old piece leaves its slot before the new one is attached, so Place does not find it
        // there and take its position.
        if (Slot* owner = replaced->slot.Get()) owner->DetachContent(replaced);
        replaced->Hide();
    }
    return CreateNewContent(content, slot, engine::Vec3::Zero(), colour);
}

// Paints, positions and layers the content before attaching it, then parents it with its world
// position kept. OnSetup comes last, when the piece and the slot already know each other.
void FieldAssistant::Place(ISlotContent* content, Slot* slot, engine::Vec3 offset, ItemColor colour) {
    if (content->colored()) ISlotContent::Repaint(content, colour);
    engine::Node* node = content->GetNode();
    IChip* chipThere = slot->chip();
    // A different chip in the slot lends its current position, even if it is away from the cell's
    // centre, and the offset is then ignored.
    node->SetPosition(chipThere && chipThere != content ? chipThere->GetNode()->Position()
                                                        : slot->GetNode()->Position() + offset);
    SetFieldLayer(node);
    slot->AttachContent(content);
    node->SetParent(slot->GetNode(), true);
    content->slot = slot;
    // A SimpleChip given a definite colour skips OnSetup and so keeps the paint applied above.
    bool keepsColour = dynamic_cast<SimpleChip*>(content) && colour != ItemColor::Unknown;
    if (auto* setup = dynamic_cast<INeedToBeSetup*>(content); setup && !keepsColour) setup->OnSetup(slot);
}

// Exceptions from placing are logged here and the content is still returned, so a non-null result
// does not prove that placing finished.
ISlotContent* FieldAssistant::CreateNewContent(ISlotContent* content, Slot* slot, engine::Vec3 offset, ItemColor colour) {
    if (!slot || !content) return nullptr;
    try {
        Place(content, slot, offset, colour);
        Colonize(slot, content);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FieldAssistant.CreateNewContent Error:") + e.what());
    }
    return content;
}

// Emits the piece by template name. Unlike the overload above it lets exceptions from Place reach
// the caller. The record is optional and is passed on only to pieces that take random element
// data, after Place has set them up.
ISlotContent* FieldAssistant::CreateNewContent(std::int32_t elementId, const std::string& templateName, Slot* slot,
                                               engine::Vec3 offset, ItemColor colour, const ::SlotContent* record) {
    if (!slot) return nullptr;
    ISlotContent* content = EmitFeature(templateName);
    if (!content) return nullptr;
    content->elementId = elementId;
    Place(content, slot, offset, colour);
    if (auto* random = dynamic_cast<ISetRandomElementData*>(content); random && record)
        random->OnSetupRandomElementInfo(slot, *record);
    Colonize(slot, content);
    return content;
}

// Gives each light group its own background over its cells. It uses the full board size, so cell
// coordinates and outline corners match the main background, and sorting order 1 against that
// one's 0.
void FieldAssistant::CreateLightGroupBg(int width, int height) {
    engine::Node* folder = sceneFolder.Get();
    if (!folder) return;
    for (const auto& [groupId, cells] : LightGroupHelper.LightGroups) {
        engine::Node* background = engine::Node::Create("lightgroup_" + std::to_string(groupId), folder);
        std::vector<int2> positions;
        positions.reserve(cells.size());
        for (const auto& cell : cells) positions.push_back(cell.position);
        background->AddComponent<Match3::Display::DisplayCell>()->Build(width, height, positions, background,
                                                                       kLightGroupCellTemplate, 1);
        // An earlier background under the same id is destroyed before its reference is
        // overwritten.
        if (auto old = lightGroupBg.find(groupId); old != lightGroupBg.end() && old->second)
            engine::Node::Destroy(old->second.Get());
        lightGroupBg[groupId] = background;
    }
}

// An unknown id does nothing. The reference may be empty if the node is already gone; the entry is
// erased all the same.
void FieldAssistant::DestroyLightGroupBg(int groupId) {
    auto it = lightGroupBg.find(groupId);
    if (it == lightGroupBg.end()) return;
    if (engine::Node* background = it->second.Get()) engine::Node::Destroy(background);
    lightGroupBg.erase(it);
}

}  // namespace Vexmor::GameCore
