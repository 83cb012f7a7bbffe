#pragma once

namespace engine::ui {

class Rect;

enum class LayoutPhase {
    Prelayout,   // before sizes and places are worked out
    Layout,      // sizes and places are set
    PostLayout,  // after everything in the rebuilt tree is laid out
};

// A component told of each phase when the tree it is in is rebuilt (a scroll view, say).
class LayoutClient {
public:
    virtual ~LayoutClient() = default;
    virtual void OnLayout(LayoutPhase phase) = 0;
};

// Works out the layout of a tree of rects: content-size fitters bottom-up, then layout groups top-down.
// Marked trees are rebuilt once a frame before drawing.
class LayoutRebuilder final {
public:
    // Rebuilds the outermost layout around the rect before this frame is drawn.
    static void MarkForRebuild(Rect& rect);
    // Rebuilds the tree under the rect now.
    static void ForceRebuild(Rect& rect);
    static void RebuildPending();
    static bool IsRebuilding();
    // A rect's size or content changed: marks it when a layout cares.
    static void Touch(Rect& rect);
};

}  // namespace engine::ui
