#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/SceneAssistant.h"
#include "board/int2.h"
#include "tables/TableMatchElement.h"

class LevelDesign;
class SlotSettings;

// The level editor's scene component: the designs being edited and new ones.
class LevelEditorAssistant final : public Vexmor::GameCore::SceneAssistant<LevelEditorAssistant> {
public:
    using ElementRow = std::shared_ptr<Framework::Tables::TableMatchElement>;

    std::vector<std::shared_ptr<LevelDesign>> levelDesigns;

    // 9 x 9, 30 moves, 4 colours, stars at 100/200/300, an empty record for every cell (x outer).
    static std::shared_ptr<LevelDesign> NewLevelDesign();
    // A fresh empty record for the cell in place of the design's one (contents dropped), appended
    // when there was none and newSlot is set; null when there is none and newSlot is not set.
    static std::shared_ptr<SlotSettings> NewSlotSettings(LevelDesign& design, const Vexmor::GameCore::int2& cell,
                                                         bool newSlot);

    static std::vector<ElementRow> GetElements();
    // Rows whose collection is not "no".
    static std::vector<ElementRow> GetGoalElements();
    static ElementRow GetElement(int id);

    std::shared_ptr<LevelDesign> GetLevelDesign(std::int32_t id) const;
    bool LevelExist(std::int32_t id) const { return GetLevelDesign(id) != nullptr; }
    // Null, with a log line, when the design's file does not exist.
    static std::shared_ptr<LevelDesign> GetLevelDesignFromJson(std::int32_t id);
    // The file's design put in place of the one of the same id, or appended; null for a missing file.
    std::shared_ptr<LevelDesign> LoadLeveDesign(std::int32_t id);
    static std::vector<std::shared_ptr<LevelDesign>> LoadAllLeveDesign();
    static void SaveAllLevelDesignData(const std::vector<std::shared_ptr<LevelDesign>>& designs);
};
