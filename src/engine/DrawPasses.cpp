/*
 * Turns the node tree into ordered draw lists, one per active camera plus a final one without a
 * camera. Collector walks the tree once, depth first, recording cameras, drawables and graphics
 * along with the sort keys and clip that apply to each. BuildDrawPasses then sorts the three lists
 * and hands the sprites to each camera whose mask sees them, and each graphic to exactly one pass.
 * The results hold raw pointers into the scene, so they are valid only while those components
 * live.
 */
#include "engine/DrawPasses.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteClip.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct SpriteItem {
    SpriteDraw draw;
    int layer;  // camera mask layer
    int sortLayer;
    int order;
    size_t treeIndex;
};

struct GraphicItem {
    ui::Graphic* graphic;
    const Camera* camera;  // the canvas's camera, null for overlays and missing cameras
    std::tuple<int, int, int> sort;  // camera canvases before overlays, then layer and order
    size_t treeIndex;
};

struct Collector {
    std::vector<Camera*> cameras;
    std::vector<SpriteItem> sprites;
    std::vector<GraphicItem> graphics;
    std::vector<const SpriteClip*> clips;  // the active clips above the current node, nearest last
    size_t index = 0;

    // Searches from the back because the nearest clip was pushed last; a clip that does not cover
    // the layer is passed over for one further up.
    const SpriteClip* ClipFor(int layer) const {
        for (auto it = clips.rbegin(); it != clips.rend(); ++it)
            if ((*it)->Clips(layer)) return *it;
        return nullptr;
    }

    static const Camera* CameraOf(const ui::Canvas& canvas) {
        if (canvas.Mode() == ui::CanvasMode::Overlay) return nullptr;
        const Node* node = canvas.Root()->CameraNode();
        if (!node || !node->ActiveInHierarchy() || node->IsDestroying()) return nullptr;
        const auto* camera = node->GetComponent<Camera>();
        return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
    }

    void Visit(Node* node) {
        // Returning here skips the whole subtree, so nothing below an inactive or dying node is
        // drawn.
        if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
        const size_t pushed = clips.size();
        // Clips are gathered in a loop of their own so that a clip also covers drawables on its
        // own node, whatever the order of the components.
        for (auto& c : node->Components())
            if (auto* clip = dynamic_cast<SpriteClip*>(c.get()); clip && clip->IsActiveAndEnabled()) clips.push_back(clip);
        for (auto& c : node->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* camera = dynamic_cast<Camera*>(c.get())) cameras.push_back(camera);
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get()); sprite && !sprite->sprite.empty())
                sprites.push_back({{sprite, nullptr, nullptr, ClipFor(node->Layer())}, node->Layer(), sprite->sortingLayer, sprite->sortingOrder, index});
            if (auto* mesh = dynamic_cast<MeshRenderer*>(c.get()); mesh && mesh->material)
                sprites.push_back({{nullptr, mesh, nullptr, ClipFor(node->Layer())}, node->Layer(), mesh->sortingLayer, mesh->sortingOrder, index});
            if (auto* particles = dynamic_cast<ParticleSystem*>(c.get()); particles && particles->isPlaying())
                sprites.push_back({{nullptr, nullptr, particles, ClipFor(node->Layer())}, node->Layer(),
                                   particles->sortingLayer, particles->sortingOrder, index});
            if (auto* graphic = dynamic_cast<ui::Graphic*>(c.get())) {
                const ui::Canvas* canvas = graphic->GetCanvas();
                if (!canvas) continue;
                const ui::Canvas* sorting = canvas->SortingCanvas();
                // The mode comes from the graphic's own canvas, while layer and order come from
                // the canvas that sorts it.
                const int overlay = canvas->Mode() == ui::CanvasMode::Overlay ? 1 : 0;
                graphics.push_back(
                    {graphic, CameraOf(*canvas), {overlay, sorting->SortingLayer(), sorting->SortingOrder()}, index});
            }
        }
        // Numbered before the children, so among equal sort keys a parent draws before its
        // descendants. Components of one node share the number, and the stable sort keeps them in
        // component order.
        ++index;
        for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i));
        // Drops the clips this node added, so they do not reach its siblings.
        clips.resize(pushed);
    }
};

}  // namespace

std::vector<DrawPass> BuildDrawPasses() {
    std::vector<DrawPass> passes;
    // Without an engine the result is empty; with one there is at least the pass without a camera.
    if (!Engine::HasCurrent()) return passes;
    Collector c;
    for (auto& root : Engine::Current().Roots()) c.Visit(root.get());

    std::stable_sort(c.cameras.begin(), c.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::stable_sort(c.sprites.begin(), c.sprites.end(), [](const SpriteItem& a, const SpriteItem& b) {
        return std::tie(a.sortLayer, a.order, a.treeIndex) < std::tie(b.sortLayer, b.order, b.treeIndex);
    });
    std::stable_sort(c.graphics.begin(), c.graphics.end(), [](const GraphicItem& a, const GraphicItem& b) {
        return std::tie(a.sort, a.treeIndex) < std::tie(b.sort, b.treeIndex);
    });

    // Holds indices rather than pointers, since passes may reallocate as it grows.
    std::unordered_map<const Camera*, size_t> passOf;
    for (Camera* camera : c.cameras) {
        passOf[camera] = passes.size();
        DrawPass& pass = passes.emplace_back();
        pass.camera = camera;
        // A sprite is copied into the pass of each camera that sees its layer, so it may be drawn
        // several times or not at all.
        for (const auto& s : c.sprites)
            if (camera->Sees(s.layer)) pass.sprites.push_back(s.draw);
    }
    // Takes graphics with no collected camera. The overlay flag leads the sort key, so {0, 5, 0}
    // comes before {1, 0, 0} and overlays end up on top.
    DrawPass last;
    for (const auto& g : c.graphics) {
        auto it = g.camera ? passOf.find(g.camera) : passOf.end();
        (it != passOf.end() ? passes[it->second] : last).graphics.push_back(g.graphic);
    }
    passes.push_back(std::move(last));
    return passes;
}

}  // namespace engine
