/*
 * Sets the draw layer and order of nodes and connects callbacks to UI controls. UIDepth and
 * RenderLayerSorting share one scheme: in UI mode the node gets its own canvas and hit tester,
 * otherwise the layer and order are written straight into the renderers below it. Changing the
 * depth of either ends in its RefreshDepth, which applies the stored fields again. UIEventListener
 * turns pointer events into events carrying the node, and adds or removes value listeners on the
 * node's controls.
 */
#include "ui/SortingHelpers.h"

#include <algorithm>
#include <map>

#include "core/Utils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Mesh.h"
#include "engine/Node.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// Points into a renderer's own sorting fields, so a write through it changes the renderer
// directly. It is valid only as long as that renderer exists; the callers build the list, use it
// at once and let it go.
struct RendererSort {
    int* layer;
    int* order;
};

// The sprite and mesh renderers of the node and everything below it.
std::vector<RendererSort> RenderersUnder(engine::Node* node) {
    std::vector<RendererSort> out;
    for (auto* s : node->GetComponentsInChildren<engine::SpriteRenderer>(true)) out.push_back({&s->sortingLayer, &s->sortingOrder});
    for (auto* m : node->GetComponentsInChildren<engine::MeshRenderer>(true)) out.push_back({&m->sortingLayer, &m->sortingOrder});
    return out;
}

// Gives the node a canvas of its own that sorts on the layer with the order, and a hit tester.
void OwnCanvas(engine::Node* node, const std::string& layerName, int order, engine::Ref<engine::ui::HitTester>& raycaster) {
    // This helper adds the component when the node has none, so the canvas is used without a null
    // check and repeated refreshes reuse the same one.
    auto* canvas = Framework::Utils::Utils::GetComponent<engine::ui::Canvas>(node);
    raycaster = Framework::Utils::Utils::GetComponent<engine::ui::HitTester>(node);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(engine::SortingLayers::IdOf(layerName));
    canvas->SetSortingOrder(order);
}

// Uses the plain lookup, so nothing is created just to be destroyed. Clearing raycaster makes a
// later IsMaskTouch do nothing.
void DropCanvas(engine::Node* node, engine::Ref<engine::ui::HitTester>& raycaster) {
    if (auto* tester = node->GetComponent<engine::ui::HitTester>()) engine::Node::Destroy(tester);
    if (auto* canvas = node->GetComponent<engine::ui::Canvas>()) engine::Node::Destroy(canvas);
    raycaster = nullptr;
}

}  // namespace

// Records the starting depth in lastDepth for RemoveCanvas to return to. If SetDepth ran earlier,
// isFirstSet is already true and the value recorded then is kept.
void UIDepth::OnBegin() {
    if (!startEnable) return;
    if (!isFirstSet) {
        lastDepth = depth;
        isFirstSet = true;
    }
    RefreshDepth();
}

// Only the first recorded depth goes into lastDepth. If OnBegin has recorded none, SetDepth(5)
// followed by SetDepth(9) leaves lastDepth at 5, and RemoveCanvas then puts depth back to 5.
void UIDepth::SetDepth(int value) {
    depth = value;
    if (!isFirstSet) {
        lastDepth = value;
        isFirstSet = true;
    }
    RefreshDepth();
}

void UIDepth::RefreshDepth() {
    engine::Node* node = GetNode();
    if (!node) return;
    if (isUI) {
        OwnCanvas(node, sortLayerName, depth, raycaster);
        return;
    }
    const int layer = engine::SortingLayers::IdOf(sortLayerName);
    auto renderers = RenderersUnder(node);
    // Renderers are grouped by their present order, and the map walks the groups in ascending
    // order. All of them are grouped before the first write, because the writes below change the
    // very values used as keys.
    std::map<int, std::vector<RendererSort>> groups;
    for (auto& r : renderers) groups[*r.order].push_back(r);
    const int n = static_cast<int>(groups.size());
    int k = 1;
    for (auto& [order, members] : groups) {
        // The n groups get consecutive orders from depth - n to depth - 1. With depth 10 and
        // present orders 0, 0, 3, 7 there are three groups, so the result is 7, 7, 8, 9. Gaps
        // close, equal orders stay equal, and a second refresh gives the same numbers.
        for (auto& r : members) {
            *r.layer = layer;
            *r.order = depth - n + k - 1;
        }
        ++k;
    }
}

// UI mode takes the added components away; renderer mode has none to remove and writes lastDepth
// instead. lastDepth is 0 until OnBegin or SetDepth has recorded a value.
void UIDepth::RemoveCanvas() {
    engine::Node* node = GetNode();
    if (!node) return;
    if (isUI) {
        DropCanvas(node, raycaster);
    } else {
        const int layer = engine::SortingLayers::IdOf(sortLayerName);
        for (auto& r : RenderersUnder(node)) {
            *r.layer = layer;
            *r.order = lastDepth;
        }
    }
    depth = lastDepth;
}

// Turns the node's hit tester on or off. Without one, as in renderer mode, the call has no effect.
void UIDepth::IsMaskTouch(bool isMask) {
    if (auto* tester = raycaster.Get()) tester->SetEnabled(isMask);
}

void RenderLayerSorting::OnBegin() {
    if (startEnable) RefreshDepth();
}

// Works as a one-shot request: the flag is cleared before the refresh, so setting it once costs
// one refresh and not one per frame.
void RenderLayerSorting::OnUpdate() {
    if (!update) return;
    update = false;
    RefreshDepth();
}

void RenderLayerSorting::SetDepth(int value) {
    depth = value;
    RefreshDepth();
}

// Present orders are overwritten, not ranked as in UIDepth: with depth 5, renderers at 1, 2 and 8
// all end at 5.
void RenderLayerSorting::RefreshDepth() {
    engine::Node* node = GetNode();
    if (!node) return;
    if (isUI) {
        OwnCanvas(node, sortLayerName, depth, raycaster);
        return;
    }
    const int layer = engine::SortingLayers::IdOf(sortLayerName);
    for (auto& r : RenderersUnder(node)) {
        *r.layer = layer;
        *r.order = depth;
    }
}

// Leaves isUI and depth as they are, so a later SetDepth in UI mode creates the canvas again.
void RenderLayerSorting::RemoveUICanvas() {
    if (isUI && GetNode()) DropCanvas(GetNode(), raycaster);
}

UIEventListener* UIEventListener::Get(engine::Node* go) {
    return Framework::Utils::Utils::GetComponent<UIEventListener>(go);
}

// These three replace the empty handlers of CustomEventTrigger. The pointer data is dropped;
// listeners receive the node.
void UIEventListener::OnPointerClick(engine::ui::PointerData&) { onClick.Invoke(GetNode()); }
void UIEventListener::OnPointerDown(engine::ui::PointerData&) { onDown.Invoke(GetNode()); }
void UIEventListener::OnPointerUp(engine::ui::PointerData&) { onUp.Invoke(GetNode()); }

// Unlike the other helpers, this one adds the control when the node has none. RemoveButtonListener
// and the input, slider, toggle and scroll pairs use the plain lookup and do nothing without their
// control.
void UIEventListener::AddButtonListener(engine::Delegate<void()> func) {
    if (auto* button = Framework::Utils::Utils::GetComponent<engine::ui::Button>(GetNode()))
        button->Clicked().AddListener(std::move(func));
}

void UIEventListener::RemoveButtonListener(const engine::Delegate<void()>& func) {
    if (auto* button = GetComponent<engine::ui::Button>()) button->Clicked().RemoveListener(func);
}

void UIEventListener::AddInputOnValueChanged(engine::Delegate<void(std::string)> func) {
    if (auto* input = GetComponent<engine::ui::InputField>()) input->Changed().AddListener(std::move(func));
}

void UIEventListener::RemoveInputOnValueChanged(const engine::Delegate<void(std::string)>& func) {
    if (auto* input = GetComponent<engine::ui::InputField>()) input->Changed().RemoveListener(func);
}

void UIEventListener::AddSliderOnValueChanged(engine::Delegate<void(float)> func) {
    if (auto* slider = GetComponent<engine::ui::Slider>()) slider->Changed().AddListener(std::move(func));
}

void UIEventListener::RemoveSliderOnValueChanged(const engine::Delegate<void(float)>& func) {
    if (auto* slider = GetComponent<engine::ui::Slider>()) slider->Changed().RemoveListener(func);
}

void UIEventListener::AddToggleOnValueChanged(engine::Delegate<void(bool)> func) {
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) toggle->Changed().AddListener(std::move(func));
}

void UIEventListener::RemoveToggleOnValueChanged(const engine::Delegate<void(bool)>& func) {
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) toggle->Changed().RemoveListener(func);
}

void UIEventListener::AddScrollOnValueChanged(engine::Delegate<void(engine::Vec2)> func) {
    if (auto* scroll = GetComponent<engine::ui::ScrollView>()) scroll->Changed().AddListener(std::move(func));
}

void UIEventListener::RemoveScrollOnValueChanged(const engine::Delegate<void(engine::Vec2)>& func) {
    if (auto* scroll = GetComponent<engine::ui::ScrollView>()) scroll->Changed().RemoveListener(func);
}

void RegisterSortingHelpers() {
    using engine::field;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AnimEnd>("AnimEnd");
    // raycaster, lastDepth and isFirstSet are not registered, since they are filled in while the
    // component runs.
    ComponentRegistry::Register<UIDepth>("UIDepth", field("startEnable", &UIDepth::startEnable),
                                         field("isUI", &UIDepth::isUI), field("sortLayerName", &UIDepth::sortLayerName),
                                         field("depth", &UIDepth::depth));
    ComponentRegistry::Register<RenderLayerSorting>(
        "RenderLayerSorting", field("update", &RenderLayerSorting::update),
        field("startEnable", &RenderLayerSorting::startEnable), field("isUI", &RenderLayerSorting::isUI),
        field("sortLayerName", &RenderLayerSorting::sortLayerName), field("depth", &RenderLayerSorting::depth));
    ComponentRegistry::Register<CustomEventTrigger>("CustomEventTrigger");
    ComponentRegistry::Register<UIEventListener>("UIEventListener");
    ComponentRegistry::Register<UICompatibility>("UICompatibility");
}
