#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Rect;

enum class CanvasMode {
    Overlay = 0,  // drawn over everything else
    Camera = 1,   // drawn by its camera, below the overlays
};

enum class CanvasScaling {
    FitDesign = 0,          // the design size is fitted to the screen, blending width and height by match
    ConstantPixelSize = 1,  // one canvas unit is pixelScale screen pixels
};

// Root of a UI tree. A root canvas covers the screen: its rect is the screen in canvas units, and under it
// world units are screen pixels (origin at the lower-left, y up). A canvas below another is a sorting
// island when it overrides sorting; otherwise it draws with its parent.
class Canvas final : public Component {
public:
    static constexpr Vec2 kDesignSize{720, 1280};

    CanvasMode Mode() const;
    void SetMode(CanvasMode mode) { mode_ = mode; }
    Node* CameraNode() const { return camera_.Get(); }
    void SetCameraNode(Node* camera);

    CanvasScaling Scaling() const { return scaling_; }
    void SetScaling(CanvasScaling scaling) { scaling_ = scaling; }
    Vec2 DesignSize() const { return designSize_; }
    void SetDesignSize(Vec2 size) { designSize_ = size; }
    // 0 fits the design width to the screen, 1 the height.
    float Match() const { return match_; }
    void SetMatch(float match) { match_ = match; }
    float PixelScale() const { return pixelScale_; }
    void SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : pixelScale_; }

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool IsRoot() const;
    Canvas* Root();
    const Canvas* Root() const;
    Canvas* ParentCanvas() const;
    // The canvas whose layer and order this one draws with.
    const Canvas* SortingCanvas() const;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 Size() const;
    Rect& GetRect();

    // Places a root canvas over the screen.
    void Refresh();
    // Refreshes every root canvas and lines up the rects below them.
    static void SyncAll();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiComponents();

    CanvasMode mode_ = CanvasMode::Overlay;
    Ref<Node> camera_;
    CanvasScaling scaling_ = CanvasScaling::FitDesign;
    Vec2 designSize_ = kDesignSize;
    float match_ = 0;
    float pixelScale_ = 1;
    bool overrideSorting_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine::ui
