/*
 * Runs the on-screen debug tools: a frame rate label, a list of action buttons fed by two input
 * fields, and the toggle that shows their panel. DebugView looks up its nodes, builds the list
 * hidden and then waits for a run of quick presses. DebugUiController shows or hides the whole
 * panel node, while DebugView::Show affects just the inputs and the list within it. Listeners hold
 * a Ref to their component and test it before calling.
 */
#include "home/DebugView.h"

#include <cmath>

#include "assets/Res.h"
#include "core/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::Label;

void FPSComponet::OnCreate() {
    FPSText = engine::Ref<Label>(GetComponent<Label>());
}

// Counts frames until the interval has passed, then shows the average over the time that really
// went by: 30 frames in 0.5 s read 60, and 31 in 0.52 s give 59.6, rounded to 60. Count and start
// time are reset together, so each average covers its own window.
void FPSComponet::OnUpdate() {
    ++m_FrameUpdate;
    const double now = engine::Time::RealtimeSinceStartup();
    const double elapsed = now - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime) return;
    if (auto* text = FPSText.Get()) text->SetText(std::to_string(std::lround(m_FrameUpdate / elapsed)));
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = static_cast<float>(now);
}

void DebugView::OnCreate() {
    engine::Node* node = GetNode();
    FPS = ChildComponent<Label>(node, "TextFPS");
    InputText1 = ChildComponent<InputField>(node, "InputField1");
    InputText2 = ChildComponent<InputField>(node, "InputField2");
    ScrollView = engine::Ref<engine::Node>(node->Find("Scroll View"));
    SwitchButton = ChildComponent<Button>(node, "SwitchBtn");
    CloseButton = ChildComponent<Button>(node, "Scroll View/CloseButton");
    Content = engine::Ref<engine::Node>(node->Find("Scroll View/Viewport/Content"));
    // Has to follow the lookups above, since Build parents items to Content, uses FPS and hides
    // the inputs and the list.
    Build();
    engine::Ref<DebugView> self(this);
    if (auto* b = SwitchButton.Get()) b->Clicked().AddListener(engine::Action([self] {
        if (self) self->OpenShow();
    }));
    if (auto* b = CloseButton.Get()) b->Clicked().AddListener(engine::Action([self] {
        if (self) self->Show(false);
    }));
}

void DebugView::Build() {
    for (const DebugCfg& cfg : DebugModel::GetCfg()) {
        auto* item = Framework::Asset::Res::LoadResource<engine::Node>(ItemPath, true);
        // An item that fails to load is left out and the rest of the list is still built.
        if (!item) continue;
        item->SetName("DebugButton");
        if (auto* label = ChildComponent<Label>(item, "Text").Get()) label->SetText(cfg.TitleStr);
        item->SetParent(Content.Get(), false);
        engine::Ref<DebugView> self(this);
        // The callback is copied into the listener because the list from GetCfg is gone once the
        // loop ends. The input texts are read at the click, so they are the current ones, and a
        // missing field counts as empty text.
        if (auto* button = item->GetComponent<Button>())
            button->Clicked().AddListener(engine::Action([self, callback = cfg.ClickCallBack] {
                if (!self || !callback) return;
                callback(self->InputText1 ? self->InputText1->Text() : std::string(),
                         self->InputText2 ? self->InputText2->Text() : std::string());
            }));
    }
    // The component's OnCreate takes the label from its own node, so it must be added to the node
    // that carries FPS.
    if (auto* fps = FPS.Get()) fps->GetNode()->AddComponent<FPSComponet>();
    Show(false);
}

void DebugView::OpenShow() {
    const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // The gap is measured from the previous press, not the first. With the defaults, presses at
    // 10.0, 10.4 and 10.8 s count 1, 2, 3 and open the list, while a gap of 0.6 s starts again at
    // 1.
    if (now - _lastTap > ResetTime) _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    if (_tapCount == RequiredTapCount) {
        Show(true);
        // Starts the count afresh, so the next opening needs a full run of presses.
        _tapCount = 0;
    }
}

void DebugView::Show(bool value) {
    if (auto* input = InputText1.Get()) input->GetNode()->SetActive(value);
    if (auto* input = InputText2.Get()) input->GetNode()->SetActive(value);
    // The close button sits under this node and goes with it; the switch button lies outside and
    // stays reachable.
    if (auto* list = ScrollView.Get()) list->SetActive(value);
    _show = value;
}

void DebugUiController::OnCreate() {
    engine::Node* node = GetNode();
    ShowButton = ChildComponent<Button>(node, "openDebugButton");
    engine::Node* panel = node->Find("DebugPanel");
    // With the switch off, the early return also leaves the button without a listener and
    // debugView empty.
    if (!GameConfig::Inst()->DebugEnable) {
        if (panel) panel->SetActive(false);
        if (auto* b = ShowButton.Get()) b->GetNode()->SetActive(false);
        return;
    }
    debugView = ChildComponent<DebugView>(node, "DebugPanel");
    engine::Ref<DebugUiController> self(this);
    if (auto* b = ShowButton.Get()) b->Clicked().AddListener(engine::Action([self] {
        if (self) self->OnOpenWindow();
    }));
}

void DebugUiController::OnOpenWindow() {
    engine::Node* panel = GetNode()->Find("DebugPanel");
    if (!panel) return;
    Label* label = ShowButton ? ChildComponent<Label>(ShowButton->GetNode(), "Text").Get() : nullptr;
    // Read before the toggle, so the label names what the next press does: an open panel is hidden
    // and the button then says "Debug".
    const bool open = panel->ActiveSelf();
    panel->SetActive(!open);
    if (label) label->SetText(open ? "Debug" : "Hide");
}

void UIDebugOverlay::SetData(const UIArgs& args) {
    // Anything but 1 leaves the list as it is, and Build starts it hidden.
    if (UIArg<int>(args, 0) != 1) return;
    if (auto* view = ChildComponent<DebugView>(GetNode(), "Overlay/DebugPanel").Get()) view->Show(true);
}

void RegisterDebugComponents() {
    using engine::field;
    engine::ComponentRegistry::Register<FPSComponet>("FPSComponet",
                                                     field("m_UpdateShowDeltaTime", &FPSComponet::m_UpdateShowDeltaTime));
    engine::ComponentRegistry::Register<DebugView>("DebugView", field("RequiredTapCount", &DebugView::RequiredTapCount),
                                                   field("ResetTime", &DebugView::ResetTime));
    engine::ComponentRegistry::Register<DebugUiController>("DebugUiController");
    RegisterPanel<UIDebugOverlay>("UIDebugOverlay");
}
