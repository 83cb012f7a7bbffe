#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

// The win-streak crown: a bar of three steps with a marker. Argument [bool animated]: animated, it
// shows the step below first and then rises to the current one.
class ContinueWinPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::ContinueWinPanel;
    static constexpr float kRiseDelay = 0.5f;
    static constexpr float kRiseTime = 0.5f;
    static constexpr int kSteps = 3;

    engine::Ref<engine::ui::Label> titleText, descriptionText, continueText;
    engine::Ref<engine::ui::Button> continueButton, CloseBtn;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::Node> star1;
    engine::Vec3 starPos{};
    int continueWin = 0;
    std::array<float, kSteps> progress{0.3f, 0.65f, 1.0f};
    std::array<int, kSteps> highLightY{3, 139, 284};

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    // Shows step 0 to 3 at once; any other value changes nothing.
    void ShowStep(int step);

private:
    engine::Routine Rise(int step);
};

void RegisterContinueWinPanel();
