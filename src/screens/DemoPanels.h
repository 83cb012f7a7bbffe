#pragma once

#include <string>

#include "core/Singletons.h"
#include "engine/Object.h"
#include "screens/UITutorialPanel.h"
#include "ui/BaseUI.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

// Panels and components for demo and test scenes; the game itself opens none of them.

// Closes on its button; closing goes home.
class UIGameFail final : public BaseUI {
public:
    engine::Ref<engine::ui::Label> coinText;
    engine::Ref<engine::ui::Button> retryBUtn;

    void Retry() { Close(false); }
    void OnAwake() override;
    void OnStart() override {}
    void OnClose() override;
};

// Its button does nothing yet; closing goes home.
class UIGameWin final : public BaseUI {
public:
    engine::Ref<engine::ui::Label> coinText;
    engine::Ref<engine::ui::Button> retryBUtn;

    void NextLevel() {}
    void OnAwake() override;
    void OnClose() override;
};

// The timed demo level's pause panel: its button, a resume or another panel on top closes it.
class UIPauseShoot final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIPauseShoot";
    engine::Ref<engine::ui::Button> resumeBtn;
    engine::Ref<engine::ui::Label> timeText;

    void OnGameResume() { Close(false); }
    void OnAwake() override;
    void OnStart() override {}
    void OnPause() override;
    void OnClose() override {}
};

// The timed demo level's top bar.
class UITopBarShoot final : public BaseUI {
public:
    static constexpr const char* SettingPath = "Prefab/UI/UISettingShoot";
    engine::Ref<engine::ui::Label> TargetProgress;
    engine::Ref<engine::ui::Label> TimeText;
    engine::Ref<engine::ui::Button> SettingBtn;
    engine::Ref<engine::ui::Button> PauseBtn;

    // "current/total".
    void setProgress(int current, int total);
    void setTime(int Second);
    void OnAwake() override;
    void OnStart() override {}
    void OnPause() override {}
};

// A tutorial-overlay test: its start shows a fixed dialog and circles the level's goals instead of
// building a level or UI step.
class TestGuidePanel final : public UITutorialPanel {
public:
    static constexpr const char* kDialogText = "tttt  ttttt ttttttt tttttt tttttt";
    static constexpr const char* kGoalsObject =
        "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/LevelTop/content/goals";

    // Four highlighted cells, the finger on (3, 4).
    void Init();
    void OnStart() override;
};

// The demo scene: logs and plays its ambient loop when it starts.
class ShootScene final : public engine::Component {
public:
    static inline const std::string Music = "demo-scene-4-ambient-loop";

protected:
    void OnCreate() override;
};

// Closes the panel registered as "TestUI".
class TestUI final : public BaseUI {
public:
    engine::Ref<engine::ui::Button> btn;
    void OnClick();
};

// Hands out copies of its TestUI template.
class TestRes final : public S_Singleton<TestRes> {
public:
    engine::Ref<engine::Node> TestUI;

    engine::Node* GetObject(const std::string& name);
    void DestroyObject(engine::Node* object);
};

void RegisterDemoPanels();
