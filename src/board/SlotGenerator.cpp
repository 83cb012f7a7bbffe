/*
 * Feeds new pieces into the board. A generator picks its group from the level design and registers
 * for its column during setup; later it is handed a list of codes and turns them into pieces until
 * its cell stays filled or the list runs out. An element group draws a single code during setup,
 * puts that piece in the cell and removes itself. Both split a code into id and colour, find the
 * prefab name in the match-element table and let the field create the content.
 */
#include "board/SlotGenerator.h"

#include "board/BoardSession.h"
#include "board/BoardSessionAssistant.h"
#include "board/ElementGroup.h"
#include "board/FieldAssistant.h"
#include "board/GeneratorGroup.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "engine/Log.h"
#include "tables/TableMatchElement.h"

namespace Vexmor::GameCore {

namespace {

// The design the board was built from, else the one being played.
std::shared_ptr<LevelDesign> BoardDesign() {
    if (FieldAssistant* field = FieldAssistant::main(); field && field->design) return field->design;
    return LevelDesign::selected;
}

// Empty when the element has no row or the row has no prefab name; both callers take that as a
// piece that can't be made.
std::string PrefabOf(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row && row->prefabName ? *row->prefabName : std::string();
}

}  // namespace

ElementCode ElementCode::Split(std::int32_t code) {
    // 12003 splits into id 12 and colour 3, while 1000 itself stays a bare id.
    if (code <= 1000) return {code, ItemColor::Unknown};
    return {code / 1000, static_cast<ItemColor>(code % 1000)};
}

bool SlotGenerator::IsTagVisible(const ::SlotSettings& cell) { return cell.HasContent("Generator"); }

bool SlotGenerator::CanBeSetInNewSlot(const ::LevelDesign& design, const ::SlotSettings& cell) {
    std::int32_t height = design.deep ? design.deepHeight : design.height();
    return cell.position.y == height - 1;
}

void SlotGenerator::OnSetupByContentInfo(Slot* target, const ::SlotContent& record) {
    // Without the parameter the first group is used; an index out of range returns before a group
    // is set or the column registered.
    const LevelParameter* index = FindParameter(record.parameters, "generatorGroupsIndex");
    std::int32_t at = index ? index->Int() : 0;
    auto level = BoardDesign();
    if (!level || at < 0 || at >= static_cast<std::int32_t>(level->generatorGroups.size())) {
        engine::Log::Error("SlotGenerator: no generator group " + std::to_string(at));
        return;
    }
    generatorGroup = level->generatorGroups[static_cast<size_t>(at)];
    generatorGroup->Init();
    BoardSessionAssistant* assistant = BoardSessionAssistant::main();
    if (target && assistant && !assistant->registerSlotGenerator(target->position.x, this))
        engine::Log::Error("SlotGenerator: column " + std::to_string(target->position.x) + " already has a generator");
}

void SlotGenerator::Routine(std::vector<std::int32_t>& elementIds) {
    Slot* cell = slot.Get();
    BoardSession* session = BoardSession::current;
    BoardSessionAssistant* assistant = BoardSessionAssistant::main();
    // The checks come before the list is touched, so an early return leaves all codes with the
    // caller.
    if (elementIds.empty() || !cell || !assistant || !assistant->Enabled()) return;
    if (cell->chip() || cell->block()) return;
    if (!session || session->combinating() || !session->beginGravity()) return;
    if (Slot::IsOccupied(cell)) return;
    FieldAssistant* field = FieldAssistant::main();
    if (!field) return;

    const auto& level = LevelDesign::selected ? LevelDesign::selected : BoardDesign();
    float pitch = Project::main() ? Project::main()->slot_offset : 0.77f;
    std::int32_t height = level ? level->height() : cell->y() + 1;
    // A cell below the top row adds the rows above it: with 9 rows, a cell at y 7 and a pitch of
    // 0.77 this is 0.77 * 1 + 1.45 = 2.22.
    float base = pitch * static_cast<float>(height - 1 - cell->y()) + kEntryHeight;
    float k = 0;
    for (;;) {
        if (cell->chip() || cell->block()) break;
        if (elementIds.empty()) {
            engine::Log::Info("oooooooooooo");
            break;
        }
        std::int32_t code = elementIds.front();
        // Taking the code off before the piece is made shortens the list on each pass, so the loop
        // ends even when no piece can be created.
        elementIds.erase(elementIds.begin());
        ElementCode split = ElementCode::Split(code);
        if (level && split.elementId == level->generatorExtension.elementId) level->generatorExtension.amount -= 1;
        std::string prefab = PrefabOf(split.elementId);
        ISlotContent* made = prefab.empty() ? nullptr
                                            : field->CreateNewContent(split.elementId, prefab, cell,
                                                                      {0, base + k * pitch, 0}, split.color, nullptr);
        if (!made) engine::Log::Error("can not find element " + std::to_string(split.elementId));
        // If the piece leaves the cell here, the next code can enter; if it stays, the check at
        // the loop's head ends the run.
        Slot::GravityReaction2(cell);
        // Spaces the pieces of one run: at a pitch of 0.77 each starts 1.3 * 0.77 = 1.001 above
        // the one before.
        k += kEntryGap;
    }
    Project::onSlotContentGenerated.Invoke();
}

void SlotElementGroup::Setup(Slot* target, const ::SlotContent* record) {
    auto level = BoardDesign();
    const LevelParameter* index = record ? FindParameter(record->parameters, "randomElementIndex") : nullptr;
    std::int32_t at = index ? index->Int() : 0;
    if (level && at >= 0 && at < static_cast<std::int32_t>(level->elementGroups.size())) {
        elementGroup = level->elementGroups[static_cast<size_t>(at)];
        elementGroup->Init();
        ElementCode split = ElementCode::Split(elementGroup->GenerateSinagle());
        std::string prefab = PrefabOf(split.elementId);
        FieldAssistant* field = FieldAssistant::main();
        if (prefab.empty() || !field ||
            !field->CreateNewContent(split.elementId, prefab, target, engine::Vec3::Zero(), split.color, record))
            engine::Log::Error("can not find element " + std::to_string(split.elementId));
    } else {
        engine::Log::Error("SlotElementGroup: no element group " + std::to_string(at));
    }
    // Reached on the error paths too, so the group never outlives its setup.
    Kill();
}

}  // namespace Vexmor::GameCore
