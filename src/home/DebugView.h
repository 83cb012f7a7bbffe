#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/Body.h"
#include "ui/BaseUI.h"

namespace engine {
class Node;
namespace ui {
class Button;
class InputField;
class Label;
}  // namespace ui
}  // namespace engine

// One action button of the debug list: its label and what it does with the two input texts.
struct DebugCfg {
    std::string TitleStr;
    std::function<void(const std::string&, const std::string&)> ClickCallBack;
};

class DebugModel final {
public:
    // No actions yet.
    static std::vector<DebugCfg> GetCfg() { return {}; }
};

// The debug switch request; nothing sends it. Its pass comes from the tester, never from code.
class DebugSwitchBody final : public Body {
public:
    explicit DebugSwitchBody(std::string method, std::optional<std::string> url = std::nullopt)
        : Body(std::move(method), std::move(url)) {}

    std::string pass;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override {
        Put(json, "pass", pass);
        Body::WriteJson(json);
    }
};

// Frames per second on the label of its node, refreshed every m_UpdateShowDeltaTime real seconds.
class FPSComponet final : public engine::Component {
public:
    float m_UpdateShowDeltaTime = 0.5f;
    float m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
    engine::Ref<engine::ui::Label> FPSText;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// Two input fields and a list of action buttons, opened by three quick presses on the switch button.
class DebugView final : public engine::Component {
public:
    engine::Ref<engine::ui::Label> FPS;
    engine::Ref<engine::ui::InputField> InputText1;
    engine::Ref<engine::ui::InputField> InputText2;
    engine::Ref<engine::Node> ScrollView;
    engine::Ref<engine::ui::Button> SwitchButton;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::Node> Content;
    float _lastTap = 0;
    int _tapCount = 0;
    int RequiredTapCount = 3;
    float ResetTime = 0.5f;
    bool _show = false;

    static inline const std::string ItemPath = "Prefab/Common/DebugActionItem";

    void Build();
    // Counts a press; the third within ResetTime of each other opens the list.
    void OpenShow();
    // The inputs and the list; the switch button and the frame rate stay.
    void Show(bool value);

protected:
    void OnCreate() override;
};

// The debug overlay's toggle button and panel; both hidden unless the debug switch is on.
class DebugUiController final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> ShowButton;
    engine::Ref<DebugView> debugView;

    void OnOpenWindow();

protected:
    void OnCreate() override;
};

// Holds the debug overlay as a panel so that it can be opened for a look; the argument 1 opens the list.
class UIDebugOverlay final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIDebugOverlay";
    void SetData(const UIArgs& args) override;
};

void RegisterDebugComponents();
