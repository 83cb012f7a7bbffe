#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/int2.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/HitFilter.h"
#include "ui/BaseUI.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace Framework::Tables {
class TableLevelTutorial;
class TableUITutorial;
}  // namespace Framework::Tables

// An axis-aligned box by its centre and size, in the overlay's own frame.
struct HoleRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The overlay root's pointer filter: the overlay takes every pointer event except inside its holes
// (square cells, one circle, one rectangle), where the event passes to whatever lies below. Points are
// read in the frame of the node's own rect, which fills the UI canvas.
class HoleCanvasGroup final : public engine::Component, public engine::ui::HitFilter {
public:
    float cellSize = 0;
    std::vector<engine::Vec2> cellPositions;

    void addCell(engine::Vec2 position) { cellPositions.push_back(position); }
    void setCellSize(float size) { cellSize = size; }
    // (x, y) centre, z radius; no hole unless the radius is above 0.
    void setCircle(engine::Vec3 circle) { _circle = circle; }
    // No hole unless width and height are both above 0.
    void setRect(HoleRect rect) { _rect = rect; }
    engine::Vec3 circle() const { return _circle; }
    HoleRect rect() const { return _rect; }
    // Empties the cell holes only.
    void Clear() { cellPositions.clear(); }

    // True: the overlay takes the event. Edges count as inside a hole.
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
    // The same test on a point already in the overlay's frame.
    bool TakesLocalPoint(engine::Vec2 p) const;
    bool IsHitValid(engine::Vec2 screen) const override { return IsRaycastLocationValid(screen); }

    static bool InRect(engine::Vec2 point, engine::Vec2 rectCenter, float width, float height);
    static bool InCircle(engine::Vec2 point, engine::Vec3 circle);

private:
    HoleRect _rect;
    engine::Vec3 _circle{0, 0, 0};
};

// The tutorial overlay: covers the screen, lets the pointer through its holes only and marks them
// with cell borders, a tapping finger, a highlight rectangle or circle, arrows and a dialog. It
// shows one step of a level tutorial (laid out on the board grid) or of a UI tutorial.
class UITutorialPanel : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UITutorialPanel";
    static inline const std::string kCellBorderFolder = "Texture/CellBorder/";
    // The fixed targets, below the open panels' layer: the panel's template name, then the path in it.
    static inline const std::string kPetTarget = "UILevelMenu/UIContainer/LevelTop/bg/bg/petTutorialBorder";
    static inline const std::string kGoalsTarget = "UILevelMenu/UIContainer/LevelTop/content/goal_bg/goalsTutorialBorder";
    static inline const std::string kBoosterPrefix = "UILevelMenu/UIContainer/LevelBottom/bg/content/BoosterItem";
    static inline const std::string kFrontBoosterTarget = "GameStartPanel/root/content1/PlayContainer/SelectBoosterImage";

    std::vector<Vexmor::GameCore::int2> HLCells;
    engine::Ref<engine::Node> CellBorderTemplate;
    engine::Ref<engine::Node> BorderRoot;
    engine::Ref<HoleCanvasGroup> holeCanvasGroup;
    float _cellSize = 0;
    engine::Vec3 _originPos{0, 0, 0};
    std::vector<engine::Ref<engine::Node>> cellMasks;
    engine::Ref<engine::Node> swipFinger;
    engine::Ref<engine::Node> clickFinger;
    engine::Ref<engine::Node> dialog;
    engine::Ref<engine::Node> dialogWithBtn;
    engine::Ref<engine::ui::Button> continueBtn;
    engine::Ref<engine::Node> rect;
    engine::Ref<engine::Node> circle;
    engine::Ref<engine::Node> arrow1;
    engine::Ref<engine::Node> arrow2;
    engine::Ref<engine::Node> arrow3;
    std::shared_ptr<Framework::Tables::TableLevelTutorial> _levelTutorial;
    std::shared_ptr<Framework::Tables::TableUITutorial> _uiTutorial;

    void OnAwake() override;
    void OnStart() override;

    using BaseUI::SetData;
    void SetData(std::shared_ptr<Framework::Tables::TableLevelTutorial> row);
    void SetData(std::shared_ptr<Framework::Tables::TableUITutorial> row);
    void Clear();

    // Centre and size in the overlay's frame.
    void showRect(engine::Vec2 center, float width, float height);
    void showCircle(engine::Vec2 center, float width, float height);
    void showArrow(engine::Node* arrow, Vexmor::GameCore::int2 cell, engine::Vec3 offset, const std::string& direction);
    // Onto the point that offset names in the target's own rect.
    void showArrow(engine::Node* arrow, engine::Node* target, engine::Vec3 offset, const std::string& direction);
    void FingerClick(Vexmor::GameCore::int2 cell);
    void FingerClick(engine::Node* target, engine::Vec3 offset);
    void FingerSwip(Vexmor::GameCore::int2 startPos, Vexmor::GameCore::int2 endPos);
    void showDialogWithBtn(engine::Vec3 offset, const std::string& text);
    void showDialog(engine::Vec3 offset, const std::string& text);
    void showHLCells(const std::vector<Vexmor::GameCore::int2>& cells);

    // The node at a fixed target path (see the constants), or null.
    static engine::Node* FindTarget(const std::string& path);
    // The corner mask of grid corner (i, j): 1 left cell, 2 the cell, 4 the one below, 8 below-left.
    static int CornerMask(const std::vector<Vexmor::GameCore::int2>& cells, int i, int j);
    // The overlay-frame centre and size of a target's rect.
    bool TargetBox(engine::Node* target, engine::Vec2& center, engine::Vec2& size) const;
    // Board cell (x, y) in the overlay's frame.
    engine::Vec3 CellPosition(float x, float y) const;

protected:
    // The dimming: the screen minus the holes, as plain boxes.
    void RebuildDim();

private:
    void BuildLevelView();
    void BuildUIView();
    engine::Routine BuildNextFrame();
    void Place(engine::Node* node, engine::Vec3 local);
    void ShowAt(engine::Node* box, engine::Vec2 center, engine::Vec2 size);

    engine::Ref<engine::Node> dim_;
    engine::RoutineHandle build_{};
    std::vector<engine::Ref<engine::Node>> dimPieces_;
    bool rectShown_ = false;
    bool circleShown_ = false;
};

// The smaller overlay the home features fill by direct calls: a dialog with a continue button that
// closes the panel, a rectangle, a circle and one arrow.
class UITutorialSimplePanel final : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UITutorialSimplePanel";

    engine::Ref<HoleCanvasGroup> holeCanvasGroup;
    engine::Ref<engine::Node> dialogWithBtn;
    engine::Ref<engine::ui::Button> continueBtn;
    engine::Ref<engine::Node> rect;
    engine::Ref<engine::Node> circle;
    engine::Ref<engine::Node> arrow1;
    engine::Ref<engine::Node> arrow2;
    engine::Ref<engine::Node> arrow3;

    void OnAwake() override;
    void SetData(const UIArgs&) override { Clear(); }
    void Clear();
    // Centre and size in the overlay's frame; the hole only when canThrough.
    void showRect(engine::Vec2 center, float width, float height, bool canThrough);
    void showCircle(engine::Vec2 center, float width, float height, bool canThrough);
    void showDialogWithBtn(engine::Vec3 offset, const std::string& text);
    void showArrow(engine::Node* arrow, engine::Node* target, engine::Vec3 offset, const std::string& direction);
};

// Shared by both overlays: the rotation for an arrow direction ("up", "down", "right"; 0 for others).
float TutorialArrowAngle(const std::string& direction);

void RegisterTutorialComponents();
