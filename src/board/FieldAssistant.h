#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/HitReason.h"
#include "board/ItemColor.h"
#include "board/LightGroupHelper.h"
#include "board/SceneAssistant.h"
#include "board/int2.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class LevelDesign;
class SlotContent;

namespace Vexmor::GameCore {

class ISlotContent;
class Slot;

// Builds the board of a level and removes it; the one way to put a new content on a cell in play.
class FieldAssistant final : public SceneAssistant<FieldAssistant> {
public:
    static inline const std::string kSlotTemplate = "Match3Submodule/Export/Match/Main/Slot";
    // The render layer "Field2" of the board's contents.
    static constexpr int kField2Layer = 8;

    // The cell templates of the board's background and of the light groups' backgrounds.
    static inline const std::string kCellTemplate = "Cell";
    static inline const std::string kLightGroupCellTemplate = "LightGroupCell";

    // Whether a running tutorial holds the cell, so that nothing is placed there at random; the screens
    // fill it. Unset, no cell is held.
    static inline std::function<bool(const int2&)> isBeenOccupied;

    // The node of the cell background of the whole board.
    engine::Ref<engine::Node> displayCell;
    engine::Ref<engine::Node> sceneFolder;
    float slotOffsetX = 0;
    float slotOffsetY = 0;
    Vexmor::GameCore::LightGroupHelper LightGroupHelper;
    std::map<int, engine::Ref<engine::Node>> lightGroupBg;
    // The design the board was built from.
    std::shared_ptr<LevelDesign> design;

    // Builds the board of the session's design (LevelDesign::selected without one). A design that
    // fails the level checks builds nothing: one error line, and the routine ends.
    engine::Routine CreateField();
    engine::Routine CreateField(std::shared_ptr<LevelDesign> level);
    // Runs CreateField to its end at once; false when nothing was built.
    bool BuildNow(std::shared_ptr<LevelDesign> level);
    void RemoveField();

    Slot* CreateASlot(const int2& cell);
    engine::Vec3 GetSlotPostion(const int2& cell) const;
    static Slot* GetSlot(const int2& cell);
    void HitSlots(const std::vector<int2>& cells, HitReason reason);
    int getRemainChipCount() const;
    // The cell's centre as a local point of the UI canvas, through the field camera and the screen;
    // zero without a field camera or a canvas.
    engine::Vec2 GetSlotWorldPositionOfUI(const int2& cell) const;

    // A new content of the match element on the slot (a random plain chip's slot when null).
    ISlotContent* Add(std::int32_t elementId, Slot* slot, ItemColor colour, HitReason reason);
    ISlotContent* AddEntry(ISlotContent* content, Slot* slot, ItemColor colour, HitReason reason);
    ISlotContent* CreateNewContent(ISlotContent* content, Slot* slot, engine::Vec3 offset, ItemColor colour);
    ISlotContent* CreateNewContent(std::int32_t elementId, const std::string& templateName, Slot* slot,
                                   engine::Vec3 offset, ItemColor colour, const ::SlotContent* record);

    void CreateLightGroupBg(int width, int height);
    void DestroyLightGroupBg(int groupId);

    // The object and all its children on the board's render layer.
    static void SetFieldLayer(engine::Node* node);

private:
    engine::Routine Build(std::shared_ptr<LevelDesign> level);
    void Colonize(Slot* owner, ISlotContent* content);
    void Place(ISlotContent* content, Slot* slot, engine::Vec3 offset, ItemColor colour);
    bool built_ = false;
};

}  // namespace Vexmor::GameCore
