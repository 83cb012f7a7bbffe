/*
 * Lays out tutorial steps over the screen: which spots stay bright, which let the pointer through,
 * and where borders, fingers, arrows and dialogs go. SetData clears the old step and stores a
 * table row, and a build method turns that row into calls to the show methods, now or in OnStart.
 * Targets on other panels are found by path and converted through screen coordinates into the
 * overlay's frame. Pointer holes live in HoleCanvasGroup, while the dimming is drawn separately by
 * RebuildDim from the highlighted cells and frames, so the two can differ. UITutorialSimplePanel
 * offers similar show methods to direct callers, without dimming.
 */
#include "screens/UITutorialPanel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "board/FieldAssistant.h"
#include "board/LevelDesign.h"
#include "engine/CloneNode.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "level/SessionInfo.h"
#include "screens/GuideManager.h"
#include "tables/TableLevelTutorial.h"
#include "tables/TableUITutorial.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"
#include "ui/UiTables.h"

using Vexmor::GameCore::int2;

namespace {

constexpr engine::ui::Color kDimColour{0.02f, 0.03f, 0.08f, 0.7f};

// A missing key gives an empty string; before the tables are loaded the key itself is shown in
// place of its translation.
std::string Lang(const std::optional<std::string>& key) {
    if (!key) return {};
    return UiTables::Inited() ? LanguageTool::Get(key) : *key;
}

void Hide(const engine::Ref<engine::Node>& node) {
    if (node) node->SetActive(false);
}

// A missing part is logged and comes back null. The show methods test their node before using it,
// so a template lacking one part loses only that part of the step.
engine::Node* Child(engine::Node* root, const char* path) {
    engine::Node* found = root ? root->Find(path) : nullptr;
    if (!found) engine::Log::Warning(std::string("UITutorialPanel: the template has no ") + path);
    return found;
}

void SetLabel(engine::Node* box, const std::string& text) {
    engine::Node* label = box ? box->Find("text") : nullptr;
    if (auto* l = label ? label->GetComponent<engine::ui::Label>() : nullptr) l->SetText(text);
}

// Cells of a table list, V1 the column and V2 the row; the third number is not used.
std::vector<int2> Cells(const std::optional<List_Triangle_int_int_int>& list) {
    // A missing list gives no cells, and null entries in a list are skipped.
    std::vector<int2> out;
    if (!list) return out;
    for (const auto& c : *list)
        if (c) out.emplace_back(c->V1, c->V2);
    return out;
}

bool Has(const std::vector<int2>& cells, int x, int y) {
    return std::find(cells.begin(), cells.end(), int2(x, y)) != cells.end();
}

// Rotation about z for an arrow whose picture points left.
void Rotate(engine::Node* arrow, const std::string& direction) {
    arrow->SetLocalEulerAngles({0, 0, TutorialArrowAngle(direction)});
}

// Takes a point in the node's frame to the screen. A node without a Rect uses its plain transform,
// so its world x and y then count as screen coordinates. LocalOf is the inverse and makes the same
// choice, which lets the two be chained to move a point from one node's frame to another's.
engine::Vec2 ScreenOf(engine::Node* node, engine::Vec2 local) {
    if (auto* r = node->GetComponent<engine::ui::Rect>()) return r->LocalToScreen(local);
    return node->TransformPoint({local.x, local.y, 0}).xy();
}

engine::Vec2 LocalOf(engine::Node* node, engine::Vec2 screen) {
    if (auto* r = node->GetComponent<engine::ui::Rect>()) return r->ScreenToLocal(screen);
    return node->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

// The box of a target in another node's frame.
bool BoxIn(engine::Node* frame, engine::Node* target, engine::Vec2& center, engine::Vec2& size) {
    auto* r = target ? target->GetComponent<engine::ui::Rect>() : nullptr;
    if (!r || !frame) return false;
    // The size comes from two converted corners, not from the target's own width and height, so
    // differences in scale are included: a target 100 wide drawn at twice the overlay's scale
    // measures 200 here. On failure center and size are left untouched.
    const engine::ui::Box box = r->LocalBox();
    center = LocalOf(frame, r->LocalToScreen(box.Center()));
    const engine::Vec2 a = LocalOf(frame, r->LocalToScreen(box.Min()));
    const engine::Vec2 b = LocalOf(frame, r->LocalToScreen(box.Max()));
    size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

// With both anchors at the parent's middle the size delta is the box's full size and does not
// change with the parent. RebuildDim relies on this when it reads SizeDelta back as the width and
// height of a frame.
void SizeBox(engine::Node* node, engine::Vec2 size) {
    auto& r = engine::ui::Rect::Of(*node);
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetSizeDelta(size);
}

}  // namespace

// The picture points left, so 0 leaves it pointing left, 90 turns it down, -90 up and 180 right.
// An unknown word also gives left.
float TutorialArrowAngle(const std::string& direction) {
    if (direction == "up") return -90;
    if (direction == "down") return 90;
    if (direction == "right") return 180;
    return 0;
}

// ---- HoleCanvasGroup

bool HoleCanvasGroup::InRect(engine::Vec2 point, engine::Vec2 rectCenter, float width, float height) {
    return std::fabs(rectCenter.x - point.x) <= width / 2 && std::fabs(rectCenter.y - point.y) <= height / 2;
}

// The circle carries its centre in x and y and its radius in z.
bool HoleCanvasGroup::InCircle(engine::Vec2 point, engine::Vec3 circle) {
    const float dx = point.x - circle.x, dy = point.y - circle.y;
    return std::sqrt(dx * dx + dy * dy) <= circle.z;
}

// One hole containing the point is enough to let the event pass, so holes may overlap freely.
bool HoleCanvasGroup::TakesLocalPoint(engine::Vec2 p) const {
    for (const engine::Vec2& c : cellPositions)
        if (InRect(p, c, cellSize, cellSize)) return false;
    // The size checks matter for unset holes: an all-zero circle or rectangle would otherwise
    // contain the exact point (0, 0) and open the overlay there.
    if (_circle.z > 0 && InCircle(p, _circle)) return false;
    if (_rect.width > 0 && _rect.height > 0 && InRect(p, {_rect.x, _rect.y}, _rect.width, _rect.height)) return false;
    return true;
}

bool HoleCanvasGroup::IsRaycastLocationValid(engine::Vec2 screenPoint) const {
    return TakesLocalPoint(LocalOf(GetNode(), screenPoint));
}

// ---- UITutorialPanel

engine::Node* UITutorialPanel::FindTarget(const std::string& path) {
    const auto slash = path.find('/');
    const std::string panelName = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    UIManager* ui = UIManager::Inst();
    if (!ui) return nullptr;
    for (const auto& panel : ui->UIList) {
        if (!panel || panel->GetNode()->Name() != panelName) continue;
        engine::Node* found = rest.empty() ? panel->GetNode() : panel->GetNode()->Find(rest);
        if (found) return found;
    }
    return nullptr;
}

// Corner (i, j) is the bottom-left corner of cell (i, j), where four cells meet. For the single
// cell (2, 3), corner (2, 3) gives 2, (3, 3) gives 1, (2, 4) gives 4 and (3, 4) gives 8. The
// result is also the name of the border sprite, so the bit values must match the pictures.
int UITutorialPanel::CornerMask(const std::vector<int2>& cells, int i, int j) {
    int mask = 0;
    if (Has(cells, i - 1, j)) mask |= 1;
    if (Has(cells, i, j)) mask |= 2;
    if (Has(cells, i, j - 1)) mask |= 4;
    if (Has(cells, i - 1, j - 1)) mask |= 8;
    return mask;
}

void UITutorialPanel::OnAwake() {
    engine::Node* root = GetNode();
    BorderRoot = engine::Ref<engine::Node>(Child(root, "cells"));
    CellBorderTemplate = engine::Ref<engine::Node>(Child(root, "cells/TCell"));
    holeCanvasGroup = engine::Ref<HoleCanvasGroup>(root->GetComponent<HoleCanvasGroup>());
    // The filter is added when the template has none, so the overlay can still open holes.
    if (!holeCanvasGroup) holeCanvasGroup = engine::Ref<HoleCanvasGroup>(root->AddComponent<HoleCanvasGroup>());
    swipFinger = engine::Ref<engine::Node>(Child(root, "swipFinger"));
    clickFinger = engine::Ref<engine::Node>(Child(root, "clickFinger"));
    dialog = engine::Ref<engine::Node>(Child(root, "dialog"));
    dialogWithBtn = engine::Ref<engine::Node>(Child(root, "dialogWithBtn"));
    continueBtn = ChildComponent<engine::ui::Button>(root, "dialogWithBtn/Button");
    if (auto label = ChildComponent<engine::ui::Label>(root, "dialogWithBtn/Button/Text"))
        label->SetText(Lang(std::string("continue")));
    rect = engine::Ref<engine::Node>(Child(root, "rect"));
    circle = engine::Ref<engine::Node>(Child(root, "circle"));
    arrow1 = engine::Ref<engine::Node>(Child(root, "arrow1"));
    arrow2 = engine::Ref<engine::Node>(Child(root, "arrow2"));
    arrow3 = engine::Ref<engine::Node>(Child(root, "arrow3"));
    dim_ = engine::Ref<engine::Node>(Child(root, "dim"));
    // The template stays hidden and serves only as the source for the copies made in showHLCells,
    // which switch themselves on.
    if (CellBorderTemplate) CellBorderTemplate->SetActive(false);
}

// Builds the row that SetData stored before the panel started; rows that arrive after the start
// are built from SetData.
void UITutorialPanel::OnStart() {
    if (!_start) {
        if (_levelTutorial)
            BuildLevelView();
        else if (_uiTutorial)
            BuildUIView();
    }
}

void UITutorialPanel::SetData(std::shared_ptr<Framework::Tables::TableLevelTutorial> row) {
    // Clear has to come before the assignment, because it drops both stored rows.
    Clear();
    _levelTutorial = std::move(row);
    _uiTutorial = nullptr;
    if (_start) {
        // Stopping the waiting build means two rows set within one frame lead to a single build,
        // of the later row. The handle is emptied in the same step, so it never refers to a
        // stopped routine.
        if (build_.Valid()) StopRoutine(std::exchange(build_, {}));
        build_ = StartRoutine(BuildNextFrame());
    }
}

void UITutorialPanel::SetData(std::shared_ptr<Framework::Tables::TableUITutorial> row) {
    Clear();
    _uiTutorial = std::move(row);
    _levelTutorial = nullptr;
    if (_start) BuildUIView();
}

engine::Routine UITutorialPanel::BuildNextFrame() {
    co_yield engine::WaitFrame{};
    // The routine is about to end, so its handle is dropped first and a later SetData will not try
    // to stop it. The row is tested again because a UI step set during the wait clears it, and
    // then there is nothing to build.
    build_ = {};
    if (_levelTutorial) BuildLevelView();
}

// Takes the current step off the screen. The rows and the shown flags are reset before RebuildDim,
// which reads them; with no holes left it dims the whole screen until the next build.
void UITutorialPanel::Clear() {
    _levelTutorial = nullptr;
    _uiTutorial = nullptr;
    for (const auto* node : {&dialog, &dialogWithBtn, &arrow1, &arrow2, &arrow3, &rect, &circle, &swipFinger, &clickFinger})
        Hide(*node);
    // The finger tweens loop without end, so hiding the nodes would not stop them.
    if (swipFinger) engine::TweenManager::Current().KillTarget(swipFinger.Get());
    if (clickFinger) engine::TweenManager::Current().KillTarget(clickFinger.Get());
    if (holeCanvasGroup) holeCanvasGroup->Clear();
    for (auto& tile : cellMasks)
        if (tile) engine::Node::Destroy(tile.Get());
    cellMasks.clear();
    rectShown_ = circleShown_ = false;
    RebuildDim();
}

// Gives the centre of a cell, from the origin and cell size that BuildLevelView measures, so those
// must be set first. Fractions are allowed: (i - 0.5, j - 0.5) is the cell's bottom-left corner.
engine::Vec3 UITutorialPanel::CellPosition(float x, float y) const {
    return {_originPos.x + _cellSize * x, _originPos.y + _cellSize * y, _originPos.z};
}

void UITutorialPanel::Place(engine::Node* node, engine::Vec3 local) {
    if (!node) return;
    // The node keeps its own z, so moving it does not change its depth.
    node->SetLocalPosition({local.x, local.y, node->LocalPosition().z});
}

void UITutorialPanel::ShowAt(engine::Node* box, engine::Vec2 center, engine::Vec2 size) {
    if (!box) return;
    SizeBox(box, size);
    box->SetLocalPosition({center.x, center.y, 0});
    box->SetActive(true);
}

bool UITutorialPanel::TargetBox(engine::Node* target, engine::Vec2& center, engine::Vec2& size) const {
    return BoxIn(GetNode(), target, center, size);
}

void UITutorialPanel::showRect(engine::Vec2 center, float width, float height) {
    // The frame is drawn 24 larger than the target while the pointer hole keeps the target's size:
    // a 100 by 60 target gets a 124 by 84 frame. The dimming is cut to the frame, so the margin is
    // bright but still blocks the pointer.
    ShowAt(rect.Get(), center, {width + 24, height + 24});
    if (holeCanvasGroup) holeCanvasGroup->setRect({center.x, center.y, width, height});
    rectShown_ = true;
    // Shown after the build: the dimming opens round it now.
    if (_start) RebuildDim();
}

void UITutorialPanel::showCircle(engine::Vec2 center, float width, float height) {
    ShowAt(circle.Get(), center, {width + 80, height + 80});
    // The radius comes from the width alone: a target 100 wide gets a hole of radius 50 inside a
    // frame 180 wide.
    if (holeCanvasGroup) holeCanvasGroup->setCircle({center.x, center.y, width / 2});
    circleShown_ = true;
}

void UITutorialPanel::showArrow(engine::Node* arrow, int2 cell, engine::Vec3 offset, const std::string& direction) {
    if (!arrow) return;
    arrow->SetLocalEulerAngles({0, 0, 0});
    const engine::Vec3 at = CellPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
    // The offset is added in overlay units and does not scale with the cell size.
    Place(arrow, {at.x + offset.x, at.y + offset.y, 0});
    arrow->SetActive(true);
    Rotate(arrow, direction);
}

// A null arrow means arrow1. The offset is read in the target's frame, so it scales and moves with
// the target, unlike the offset of the cell version.
void UITutorialPanel::showArrow(engine::Node* arrow, engine::Node* target, engine::Vec3 offset, const std::string& direction) {
    if (!arrow) arrow = arrow1.Get();
    if (!arrow || !target) return;
    arrow->SetLocalEulerAngles({0, 0, 0});
    arrow->SetActive(true);
    const engine::Vec2 at = LocalOf(GetNode(), ScreenOf(target, {offset.x, offset.y}));
    Place(arrow, {at.x, at.y, 0});
    Rotate(arrow, direction);
}

void UITutorialPanel::FingerClick(int2 cell) {
    Hide(swipFinger);
    if (!clickFinger) return;
    Place(clickFinger.Get(), CellPosition(static_cast<float>(cell.x), static_cast<float>(cell.y)));
    clickFinger->SetActive(true);
    // A press about its tip, over and over.
    engine::TweenManager::Current().KillTarget(clickFinger.Get());
    // Back to full size before the new loop; a tween killed halfway through a press would
    // otherwise leave a smaller scale as its starting point.
    clickFinger->SetLocalScale({1, 1, 1});
    engine::TweenScale(*clickFinger, 0.86f, 0.45f).Loops(-1, engine::LoopMode::PingPong);
}

void UITutorialPanel::FingerClick(engine::Node* target, engine::Vec3 offset) {
    Hide(swipFinger);
    if (!clickFinger || !target) return;
    const engine::Vec2 at = LocalOf(GetNode(), ScreenOf(target, {offset.x, offset.y}));
    Place(clickFinger.Get(), {at.x, at.y, 0});
    clickFinger->SetActive(true);
}

void UITutorialPanel::FingerSwip(int2 startPos, int2 endPos) {
    Hide(clickFinger);
    if (!swipFinger) return;
    const engine::Vec3 from = CellPosition(static_cast<float>(startPos.x), static_cast<float>(startPos.y));
    const engine::Vec3 to = CellPosition(static_cast<float>(endPos.x), static_cast<float>(endPos.y));
    // The old move is stopped before the finger is placed, or it could pull the finger away from
    // the new start cell.
    engine::TweenManager::Current().KillTarget(swipFinger.Get());
    Place(swipFinger.Get(), from);
    swipFinger->SetActive(true);
    engine::TweenLocalMove(*swipFinger, {to.x, to.y, swipFinger->LocalPosition().z}, 1.0f).Loops(-1);
}

void UITutorialPanel::showDialogWithBtn(engine::Vec3 offset, const std::string& text) {
    if (!dialogWithBtn) return;
    dialogWithBtn->SetActive(true);
    SetLabel(dialogWithBtn.Get(), text);
    Place(dialogWithBtn.Get(), offset);
}

void UITutorialPanel::showDialog(engine::Vec3 offset, const std::string& text) {
    if (!dialog) return;
    dialog->SetActive(true);
    SetLabel(dialog.Get(), text);
    Place(dialog.Get(), offset);
}

// Draws a tile on each listed cell and a border piece at each grid corner touching the list, all
// recorded in cellMasks for Clear to destroy. Without a session the size stays 0 by 0, and only
// index (0, 0) is examined.
void UITutorialPanel::showHLCells(const std::vector<int2>& cells) {
    int w = 0, h = 0;
    if (SessionInfo* session = SessionInfo::current(); session && session->design()) {
        w = session->design()->width();
        h = session->design()->height();
    }
    engine::Node* parent = BorderRoot ? BorderRoot.Get() : GetNode();
    auto tile = [&](const std::string& sprite, engine::Vec3 at, std::string name) {
        if (!CellBorderTemplate) return;
        engine::Node* copy = engine::CloneNode(*CellBorderTemplate, parent);
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<engine::ui::Image>()) image->SetSpritePath(kCellBorderFolder + sprite);
        copy->SetLocalPosition(at);
        copy->SetLocalScale({1, 1, 1});
        copy->SetName(std::move(name));
        cellMasks.emplace_back(copy);
    };
    // Both loops run one past the last cell, because the right and top edges of the board have
    // corners too: 9 columns have corners 0 to 9.
    for (int i = 0; i <= w; ++i) {
        for (int j = 0; j <= h; ++j) {
            const std::string at = std::to_string(i) + "_" + std::to_string(j);
            if (Has(cells, i, j))
                tile("15", CellPosition(static_cast<float>(i), static_cast<float>(j)), "cell_" + at);
            const int mask = CornerMask(cells, i, j);
            // Mask 0 has no listed cell around the corner and 15 has all four, so neither lies on
            // an edge. Sprite "15" is used for the cells themselves instead.
            if (mask >= 1 && mask <= 14)
                tile(std::to_string(mask), CellPosition(i - 0.5f, j - 0.5f), "cell_bottomleft_" + at);
        }
    }
}

void UITutorialPanel::BuildLevelView() {
    // Holding a copy of the shared pointer keeps the row alive for the whole build, even if the
    // member is replaced.
    const auto row = _levelTutorial;
    if (!row) return;
    // The board grid in this panel's frame, from the cells' places on the UI canvas.
    UIManager* ui = UIManager::Inst();
    Vexmor::GameCore::FieldAssistant* field = Vexmor::GameCore::FieldAssistant::main();
    engine::ui::Canvas* canvas = ui ? ui->UICanvas.Get() : nullptr;
    engine::Vec2 c0{0, 0}, c1{0, 0};
    if (field && canvas) {
        auto& frame = canvas->GetRect();
        // Cells (0, 0) and (1, 0) are enough to fix the grid, which is taken as square and
        // unrotated. With c0 at (-240, -300), c1 at (-180, -300) and no chain height, the origin
        // is (-240, -306.5) and the cell size 60, so cell (2, 1) lies at (-120, -246.5).
        c0 = LocalOf(GetNode(), frame.LocalToScreen(field->GetSlotWorldPositionOfUI(int2(0, 0))));
        c1 = LocalOf(GetNode(), frame.LocalToScreen(field->GetSlotWorldPositionOfUI(int2(1, 0))));
    } else {
        engine::Log::Warning("UITutorialPanel: no board on screen; the step is laid out at the centre");
    }
    const float chain = ui ? static_cast<float>(ui->chainHeight) : 0.0f;
    _originPos = {c0.x, c0.y - chain / 2 - 6.5f, 0};
    _cellSize = std::fabs(c1.x - c0.x);
    // The template is resized before showHLCells copies it, so the copies come out at cell size.
    if (CellBorderTemplate) SizeBox(CellBorderTemplate.Get(), {_cellSize, _cellSize});
    if (holeCanvasGroup) holeCanvasGroup->setCellSize(_cellSize);

    showHLCells(Cells(row->HLCells));

    const std::vector<int2> clicks = Cells(row->ClickCells);
    if (!clicks.empty()) {
        // The finger taps the first cell only, but each click cell becomes a hole. Highlighted
        // cells get no hole of their own: one that is not also a click cell is bright yet still
        // blocks the pointer.
        FingerClick(clicks.front());
        for (const int2& c : clicks) {
            const engine::Vec3 at = CellPosition(static_cast<float>(c.x), static_cast<float>(c.y));
            if (holeCanvasGroup) holeCanvasGroup->addCell({at.x, at.y});
        }
    }

    if (row->Text && !row->Text->empty()) {
        const engine::Vec3 offset{0, static_cast<float>(row->TextYOffset), 0};
        if (row->HasContiueBtn) {
            showDialogWithBtn(offset, Lang(row->Text));
            if (continueBtn) {
                // The button is reused from step to step. Without removing the old listener, each
                // build would add another and one press would continue the tutorial several times.
                continueBtn->Clicked().RemoveAllListeners();
                continueBtn->Clicked().AddListener([] { GuideManager::OnTutorialContinue(); });
            }
        } else {
            showDialog(offset, Lang(row->Text));
        }
    }

    // Finds a target and marks it with the circle or the rectangle. A target that is not on screen
    // is logged and skipped, and the rest of the step is still shown.
    auto highlight = [&](const std::string& path, bool asCircle) {
        engine::Node* target = FindTarget(path);
        engine::Vec2 center, size;
        if (!target || !TargetBox(target, center, size)) {
            engine::Log::Warning("UITutorialPanel: no target " + path + "; the step shows no highlight there");
            return;
        }
        if (asCircle)
            showCircle(center, size.x, size.y);
        else
            showRect(center, size.x, size.y);
    };
    // Boosters count from 1, so 2 leads to "BoosterItem2/border"; a value outside 1 to 4 means no
    // booster highlight.
    const bool boosterOk = row->HLBooster >= 1 && row->HLBooster <= 4;
    if (row->HLPet && row->HLGoals) {
        highlight(kGoalsTarget, false);
    } else if (row->HLGoals) {
        highlight(kGoalsTarget, false);
    } else {
        // The goals and the booster both need the single rectangle, so a goals step leaves the
        // booster out. The pet uses the circle and can be shown together with a booster.
        if (row->HLPet) highlight(kPetTarget, true);
        if (boosterOk) highlight(kBoosterPrefix + std::to_string(row->HLBooster) + "/border", false);
    }

    // The drop tip points up at three fixed cells from 130 below their centres. It comes before
    // the booster arrow, which would need arrow1 as well.
    if (row->TipDrop) {
        showArrow(arrow1.Get(), int2(2, 8), {0, -130, 0}, "up");
        showArrow(arrow2.Get(), int2(4, 7), {0, -130, 0}, "up");
        showArrow(arrow3.Get(), int2(6, 8), {0, -130, 0}, "up");
    } else if (row->ArrowAtBooster >= 1 && row->ArrowAtBooster <= 4) {
        const std::string path = kBoosterPrefix + std::to_string(row->ArrowAtBooster) + "/BaseBoard";
        if (engine::Node* target = FindTarget(path))
            showArrow(arrow1.Get(), target, {0, 110, 0}, "down");
        else
            engine::Log::Warning("UITutorialPanel: no target " + path + "; the step shows no arrow");
    }
    // Comes last, once the grid is measured and the frames are placed, since the clear boxes are
    // computed from both.
    RebuildDim();
}

void UITutorialPanel::BuildUIView() {
    const auto row = _uiTutorial;
    if (!row) return;
    if (row->Text && !row->Text->empty()) {
        const engine::Vec3 offset{0, static_cast<float>(row->TextYOffset), 0};
        if (row->HasContiueBtn)
            showDialogWithBtn(offset, Lang(row->Text));
        else
            showDialog(offset, Lang(row->Text));
    }
    // This message is the one that brings a highlight; for others the step shows its dialog alone.
    // The rectangle also opens a pointer hole, so the booster selection below can be pressed.
    if (row->Msg == "front_booster") {
        engine::Node* target = FindTarget(kFrontBoosterTarget);
        engine::Vec2 center, size;
        if (target && TargetBox(target, center, size))
            showRect(center, size.x, size.y);
        else
            engine::Log::Warning("UITutorialPanel: no target " + kFrontBoosterTarget + "; the step shows no highlight");
    }
    RebuildDim();
}

// Covers the screen around the holes with plain boxes, replacing the earlier pieces. The screen is
// cut into horizontal bands at the top and bottom of each hole, so within one band a hole is
// either present over the full height or absent. A 40 by 40 hole in the middle of a 400 by 200
// screen gives three bands and four pieces: one below, one above, one on each side.
void UITutorialPanel::RebuildDim() {
    for (auto& piece : dimPieces_)
        if (piece) engine::Node::Destroy(piece.Get());
    dimPieces_.clear();
    if (!dim_) return;
    auto* frame = GetNode()->GetComponent<engine::ui::Rect>();
    if (!frame) return;
    const engine::ui::Box screen = frame->LocalBox();
    // The clear boxes: the highlighted cells and the shown rectangle and circle.
    std::vector<engine::ui::Box> holes;
    auto add = [&](engine::Vec2 c, engine::Vec2 s) { holes.push_back({c.x - s.x / 2, c.y - s.y / 2, s.x, s.y}); };
    if (_levelTutorial)
        for (const int2& c : Cells(_levelTutorial->HLCells)) {
            const engine::Vec3 at = CellPosition(static_cast<float>(c.x), static_cast<float>(c.y));
            add({at.x, at.y}, {_cellSize, _cellSize});
        }
    if (rectShown_ && rect) add(rect->LocalPosition().xy(), engine::ui::Rect::Of(*rect).SizeDelta());
    // A circle is cleared as its bounding box, as the pieces are all rectangles.
    if (circleShown_ && circle) add(circle->LocalPosition().xy(), engine::ui::Rect::Of(*circle).SizeDelta());
    // Bands between every hole edge; in each band the spans no hole covers.
    std::set<float> edges = {screen.y, screen.y + screen.height};
    for (const auto& b : holes) {
        // Clamping keeps a hole that reaches past the screen from adding bands outside it.
        edges.insert(std::clamp(b.y, screen.y, screen.y + screen.height));
        edges.insert(std::clamp(b.y + b.height, screen.y, screen.y + screen.height));
    }
    auto piece = [&](float x0, float x1, float y0, float y1) {
        // Slivers under half a unit are dropped, and so are negative widths, which occur when a
        // hole reaches past the right edge.
        if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return;
        engine::Node* node = engine::Node::Create("dim", dim_.Get());
        auto* image = node->AddComponent<engine::ui::Image>();
        image->SetColor(kDimColour);
        // The pieces are only picture; whether a pointer event is taken is left to
        // HoleCanvasGroup.
        image->SetHitTarget(false);
        SizeBox(node, {x1 - x0, y1 - y0});
        node->SetLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
        dimPieces_.emplace_back(node);
    };
    for (auto it = edges.begin(); std::next(it) != edges.end(); ++it) {
        const float y0 = *it, y1 = *std::next(it), mid = (y0 + y1) / 2;
        std::vector<std::pair<float, float>> spans;
        // Testing the middle of the band avoids comparing edges for equality, so a hole that
        // merely touches the band is not counted.
        for (const auto& b : holes)
            if (b.y < mid && mid < b.y + b.height) spans.emplace_back(b.x, b.x + b.width);
        std::sort(spans.begin(), spans.end());
        float x = screen.x;
        for (const auto& [a, b] : spans) {
            if (a > x) piece(x, a, y0, y1);
            // Sorted by left edge, spans may overlap or nest; x keeps the furthest right edge so
            // far. Spans (0, 100) and (20, 50) leave x at 100, not 50.
            x = std::max(x, b);
        }
        piece(x, screen.x + screen.width, y0, y1);
    }
}

// ---- UITutorialSimplePanel

void UITutorialSimplePanel::OnAwake() {
    engine::Node* root = GetNode();
    holeCanvasGroup = engine::Ref<HoleCanvasGroup>(root->GetComponent<HoleCanvasGroup>());
    if (!holeCanvasGroup) holeCanvasGroup = engine::Ref<HoleCanvasGroup>(root->AddComponent<HoleCanvasGroup>());
    dialogWithBtn = engine::Ref<engine::Node>(Child(root, "dialogWithBtn"));
    continueBtn = ChildComponent<engine::ui::Button>(root, "dialogWithBtn/Button");
    if (auto label = ChildComponent<engine::ui::Label>(root, "dialogWithBtn/Button/Text"))
        label->SetText(Lang(std::string("continue")));
    rect = engine::Ref<engine::Node>(Child(root, "rect"));
    circle = engine::Ref<engine::Node>(Child(root, "circle"));
    arrow1 = engine::Ref<engine::Node>(Child(root, "arrow1"));
    // Added once on awake and kept for the panel's life, as this button has the same action for
    // each use.
    if (continueBtn) continueBtn->Clicked().AddListener(engine::Delegate<void()>([this] { Close(false); }));
}

void UITutorialSimplePanel::Clear() {
    for (const auto* node : {&dialogWithBtn, &arrow1, &rect, &circle}) Hide(*node);
    if (holeCanvasGroup) holeCanvasGroup->Clear();
}

void UITutorialSimplePanel::showRect(engine::Vec2 center, float width, float height, bool canThrough) {
    if (rect) {
        SizeBox(rect.Get(), {width + 26, height + 26});
        rect->SetLocalPosition({center.x, center.y, 0});
        rect->SetActive(true);
    }
    // Without canThrough the frame is drawn but no hole is set, so the target is pointed out and
    // the overlay does not open for it.
    if (canThrough && holeCanvasGroup) holeCanvasGroup->setRect({center.x, center.y, width, height});
}

void UITutorialSimplePanel::showCircle(engine::Vec2 center, float width, float height, bool canThrough) {
    if (circle) {
        SizeBox(circle.Get(), {width + 80, height + 80});
        circle->SetLocalPosition({center.x, center.y, 0});
        circle->SetActive(true);
    }
    // As with the rectangle, the hole depends on canThrough; it is narrower than the drawn frame,
    // which adds 80 to the width.
    if (canThrough && holeCanvasGroup) holeCanvasGroup->setCircle({center.x, center.y, width / 2});
}

void UITutorialSimplePanel::showDialogWithBtn(engine::Vec3 offset, const std::string& text) {
    if (!dialogWithBtn) return;
    dialogWithBtn->SetActive(true);
    SetLabel(dialogWithBtn.Get(), text);
    // Only x and y come from the offset; the dialog keeps its depth.
    dialogWithBtn->SetLocalPosition({offset.x, offset.y, dialogWithBtn->LocalPosition().z});
}

void UITutorialSimplePanel::showArrow(engine::Node* arrow, engine::Node* target, engine::Vec3 offset,
                                      const std::string& direction) {
    if (!arrow) arrow = arrow1.Get();
    if (!arrow || !target) return;
    arrow->SetLocalEulerAngles({0, 0, 0});
    arrow->SetActive(true);
    // The offset is a point in the target's frame, carried over the screen into this panel's
    // frame, so the arrow follows the target's position and scale at the time of the call.
    const engine::Vec2 at = LocalOf(GetNode(), ScreenOf(target, {offset.x, offset.y}));
    arrow->SetLocalPosition({at.x, at.y, arrow->LocalPosition().z});
    Rotate(arrow, direction);
}

// The strings are the names the components are looked up by, so a class can be renamed freely but
// its string must stay in step with its users.
void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<HoleCanvasGroup>("HoleCanvasGroup");
    RegisterPanel<UITutorialPanel>("UITutorialPanel");
    RegisterPanel<UITutorialSimplePanel>("UITutorialSimplePanel");
}
