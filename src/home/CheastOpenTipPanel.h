#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "core/TableCells.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

// The small panel a closed chest explains itself in: arguments [title, description, continue text,
// kind]. Kind "level" shows the level chest's picture, any other kind the star chest's.
class CheastOpenTipPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::CheastOpenTipPanel;

    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Label> descriptionText;
    engine::Ref<engine::ui::Label> continueText;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::Node> tipImage;
    engine::Ref<engine::Node> tipImage1;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    void OnContinueClick() { Close(false); }

    // Opens the panel; false when it could not be opened.
    static bool Open(const std::string& title, const std::string& description, const std::string& continueLabel,
                     const std::string& kind);
};

// Opens the reward cards with a chest's rewards (not a purchase) and hands the panel the chest's
// collect callback, which it runs once after crediting the goods. False when nothing opened.
bool OpenChestRewardCards(const Dic_int_int& rewards, std::function<void()> collectCallback);

void RegisterCheastOpenTipPanel();
