#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PointerHandlers.h"

// Relays up to four animation events to code.
class AnimEnd final : public engine::Component {
public:
    std::function<void()> Action0, Action1, Action2, Action3;

    void Act0() { Run(Action0); }
    void Act1() { Run(Action1); }
    void Act2() { Run(Action2); }
    void Act3() { Run(Action3); }

private:
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
};

// Gives a node its own draw layer and order: a canvas of its own for UI, else the renderers below it,
// keeping their relative order under the depth.
class UIDepth final : public engine::Component {
public:
    bool startEnable = true;
    bool isUI = true;
    std::string sortLayerName = "UI";
    int depth = 0;
    engine::Ref<engine::ui::HitTester> raycaster;
    int lastDepth = 0;
    bool isFirstSet = false;

    int Depth() const { return depth; }
    void SetDepth(int value);
    void RefreshDepth();
    void RemoveCanvas();
    void IsMaskTouch(bool isMask);

protected:
    void OnBegin() override;
};

// Like UIDepth, but every renderer below the node takes the same order; `update` asks for one refresh.
class RenderLayerSorting final : public engine::Component {
public:
    bool update = false;
    bool startEnable = true;
    bool isUI = true;
    std::string sortLayerName = "Default";
    engine::Ref<engine::ui::HitTester> raycaster;
    int depth = 0;

    int Depth() const { return depth; }
    void SetDepth(int value);
    void RefreshDepth();
    void RemoveUICanvas();

protected:
    void OnBegin() override;
    void OnUpdate() override;
};

// Takes every pointer and selection event of its node; each one does nothing here.
class CustomEventTrigger : public engine::Component,
                           public engine::ui::PointerEnterHandler,
                           public engine::ui::PointerExitHandler,
                           public engine::ui::PointerDownHandler,
                           public engine::ui::PointerUpHandler,
                           public engine::ui::PointerClickHandler,
                           public engine::ui::InitializeDragHandler,
                           public engine::ui::DropHandler,
                           public engine::ui::ScrollHandler,
                           public engine::ui::UpdateSelectedHandler,
                           public engine::ui::SelectHandler,
                           public engine::ui::DeselectHandler,
                           public engine::ui::MoveHandler,
                           public engine::ui::SubmitHandler,
                           public engine::ui::CancelHandler {
public:
    enum class EventTriggerType {
        PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drop, Scroll, UpdateSelected,
        Select, Deselect, Move, InitializePotentialDrag, Submit, Cancel,
    };
    using TriggerEvent = engine::Event<engine::ui::PointerData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry> delegates;
    std::vector<Entry>& triggers() { return triggers_; }

    void OnPointerEnter(engine::ui::PointerData&) override {}
    void OnPointerExit(engine::ui::PointerData&) override {}
    void OnPointerDown(engine::ui::PointerData&) override {}
    void OnPointerUp(engine::ui::PointerData&) override {}
    void OnPointerClick(engine::ui::PointerData&) override {}
    void OnInitializeDrag(engine::ui::PointerData&) override {}
    void OnDrop(engine::ui::PointerData&) override {}
    void OnScroll(engine::ui::PointerData&) override {}
    void OnUpdateSelected(engine::ui::PointerData&) override {}
    void OnSelect(engine::ui::PointerData&) override {}
    void OnDeselect(engine::ui::PointerData&) override {}
    void OnMove(engine::ui::PointerData&) override {}
    void OnSubmit(engine::ui::PointerData&) override {}
    void OnCancel(engine::ui::PointerData&) override {}

protected:
    void Execute(EventTriggerType, engine::ui::PointerData&) {}

private:
    std::vector<Entry> triggers_;
};

// Pointer click, press and release on its node as callbacks, plus helpers for the node's controls.
class UIEventListener final : public CustomEventTrigger {
public:
    using VoidDelegate = engine::Event<engine::Node*>;
    VoidDelegate onClick, onDown, onUp;

    // The node's listener, added when it has none.
    static UIEventListener* Get(engine::Node* go);

    void OnPointerClick(engine::ui::PointerData& data) override;
    void OnPointerDown(engine::ui::PointerData& data) override;
    void OnPointerUp(engine::ui::PointerData& data) override;

    void AddButtonListener(engine::Delegate<void()> func);
    void RemoveButtonListener(const engine::Delegate<void()>& func);
    void AddInputOnValueChanged(engine::Delegate<void(std::string)> func);
    void RemoveInputOnValueChanged(const engine::Delegate<void(std::string)>& func);
    void AddSliderOnValueChanged(engine::Delegate<void(float)> func);
    void RemoveSliderOnValueChanged(const engine::Delegate<void(float)>& func);
    void AddToggleOnValueChanged(engine::Delegate<void(bool)> func);
    void RemoveToggleOnValueChanged(const engine::Delegate<void(bool)>& func);
    void AddScrollOnValueChanged(engine::Delegate<void(engine::Vec2)> func);
    void RemoveScrollOnValueChanged(const engine::Delegate<void(engine::Vec2)>& func);
};

// The touch-gesture library's UI mode; there is no such library here, so the flag is only kept.
class UICompatibility final : public engine::Component {
public:
    static void SetCompatibility(bool value) { compatibility_ = value; }
    static bool Compatibility() { return compatibility_; }

private:
    static inline bool compatibility_ = false;
};

void RegisterSortingHelpers();
