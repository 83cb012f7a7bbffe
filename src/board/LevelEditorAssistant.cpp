/*
 * Makes blank designs and slot records for the level editor, and moves designs between local level
 * files and the levelDesigns list. LoadLeveDesign stores what it reads in that list, where
 * GetLevelDesign then finds it by ID, while GetLevelDesignFromJson parses the same file and leaves
 * the list alone. Element queries go straight to TableMatchElement, and the bulk load goes through
 * WorldLoader.
 */
#include "board/LevelEditorAssistant.h"

#include "assets/AssetUtils.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/SlotSettings.h"
#include "board/WorldLoader.h"
#include "engine/Log.h"

using Framework::Tables::TableMatchElement;
using Vexmor::GameCore::int2;

std::shared_ptr<LevelDesign> LevelEditorAssistant::NewLevelDesign() {
    auto design = std::make_shared<LevelDesign>();
    design->width(9);
    design->height(9);
    design->movesCount = 30;
    design->colorCount = 4;
    design->firstStarScore = 100;
    design->secondStarScore = 200;
    design->thirdStarScore = 300;
    // With x outer, the record of cell (x, y) sits at index x * 9 + y: cell (2, 3) is at 21.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) design->slots.push_back(std::make_shared<SlotSettings>(x, y));
    return design;
}

// A record found at the cell is replaced whatever newSlot says; the flag matters only when there
// is none. The design holds the returned object itself, so edits to it are edits to the design.
std::shared_ptr<SlotSettings> LevelEditorAssistant::NewSlotSettings(LevelDesign& design, const int2& cell,
                                                                    bool newSlot) {
    auto fresh = std::make_shared<SlotSettings>(cell);
    for (auto& slot : design.slots) {
        if (slot && slot->position == cell) {
            slot = fresh;
            return fresh;
        }
    }
    if (!newSlot) return nullptr;
    design.slots.push_back(fresh);
    return fresh;
}

std::vector<LevelEditorAssistant::ElementRow> LevelEditorAssistant::GetElements() {
    return TableMatchElement::GetAll();
}

std::vector<LevelEditorAssistant::ElementRow> LevelEditorAssistant::GetGoalElements() {
    return TableMatchElement::FindAll([](const TableMatchElement& row) { return row.collection != "no"; });
}

LevelEditorAssistant::ElementRow LevelEditorAssistant::GetElement(int id) {
    return TableMatchElement::Get(id);
}

std::shared_ptr<LevelDesign> LevelEditorAssistant::GetLevelDesign(std::int32_t id) const {
    for (const auto& d : levelDesigns)
        if (d && d->ID == id) return d;
    return nullptr;
}

// Parses without Validate, so a design that breaks only the board rules still opens. Text that
// breaks the format throws LevelFileError instead of giving null.
std::shared_ptr<LevelDesign> LevelEditorAssistant::GetLevelDesignFromJson(std::int32_t id) {
    const std::string file = WorldLoader::DesignFilePath(id);
    auto text = Framework::Asset::AssetUtils::ReadTextFromLocal(file);
    if (!text) {
        engine::Log::Info("design level is not exists");
        return nullptr;
    }
    return LevelDesignParser::EditorLevelDesignParse(*text, file);
}

std::shared_ptr<LevelDesign> LevelEditorAssistant::LoadLeveDesign(std::int32_t id) {
    auto text = Framework::Asset::AssetUtils::ReadTextFromLocal(WorldLoader::DesignFilePath(id));
    if (!text) return nullptr;
    auto design = LevelDesignParser::EditorLevelDesignParse(*text, WorldLoader::DesignFilePath(id));
    // Matched by the parsed design's own ID, not by the argument. Replacing swaps the pointer, so
    // whoever still holds the old design keeps the old object.
    for (auto& d : levelDesigns) {
        if (d && d->ID == design->ID) {
            d = design;
            return design;
        }
    }
    levelDesigns.push_back(design);
    return design;
}

std::vector<std::shared_ptr<LevelDesign>> LevelEditorAssistant::LoadAllLeveDesign() {
    return WorldLoader::getAllLevelDesigns();
}

void LevelEditorAssistant::SaveAllLevelDesignData(const std::vector<std::shared_ptr<LevelDesign>>& designs) {
    for (const auto& d : designs)
        if (d) d->WriteData();
}
