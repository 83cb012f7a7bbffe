/*
 * Checks the layers that BuildUIRoot creates: how the dimmer and the splash look, and whether a
 * tap reaches a panel's button beneath the splash. Each test builds the root itself and then finds
 * the layers through the UI manager. The first reads only image properties, while the second sends
 * a tap through the pointer input and steps frames until it is handled.
 */
#include "app/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"

namespace {

class UIRootTest : public testsupport::EngineTest {};

// The dimmer darkens what lies beneath and still shows it; the splash hides the empty screen.
TEST_F(UIRootTest, TheDimmerIsATranslucentDarkLayerAndTheSplashCoversInFull) {
    BuildUIRoot();
    UIManager* ui = UIManager::Inst();
    ASSERT_NE(ui, nullptr);
    const auto* dimmer = ui->BgMask->GetComponent<engine::ui::Image>();
    ASSERT_NE(dimmer, nullptr);
    // The two limits keep the layer strong enough to be noticed and weak enough to see through.
    EXPECT_GT(dimmer->VisibleAlpha(), 0.2f);
    EXPECT_LT(dimmer->VisibleAlpha(), 0.9f);
    // The sum of the three channels is limited, so a bright colour fails whatever its hue.
    EXPECT_LT(dimmer->GetColor().r + dimmer->GetColor().g + dimmer->GetColor().b, 0.5f);
    EXPECT_TRUE(std::filesystem::exists(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/" +
                                        dimmer->SpritePath() + ".png"))
        << "the dimmer's picture is drawn by the build: " << dimmer->SpritePath();
    const auto* splash = ui->StartGameImage->GetComponent<engine::ui::Image>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->VisibleAlpha(), 1);
    EXPECT_NE(splash->GetColor(), engine::ui::Color::White());
}

// A panel's button answers the pointer through the root canvas, with the splash still up over it.
TEST_F(UIRootTest, APanelButtonTakesATapThroughTheRootCanvasAndTheSplashLetsItThrough) {
    BuildUIRoot();
    UIManager* ui = UIManager::Inst();
    // Makes sure the splash is really up; otherwise the tap would prove nothing about passing
    // through it.
    ASSERT_TRUE(ui->StartGameImage->ActiveInHierarchy());
    engine::Node* node = engine::Node::Create("Button", ui->CommonLayer.Get());
    // The button fills its layer, so the tap needs no exact position.
    engine::ui::Rect::Of(*node).Stretch();
    node->AddComponent<engine::ui::Image>();
    auto* button = node->AddComponent<engine::ui::Button>();
    int clicks = 0;
    // A named variable keeps the listener alive until the clicks have been counted.
    engine::Delegate<void()> listener([&] { ++clicks; });
    button->Clicked().AddListener(listener);
    StepFrames(1);
    engine::ui::PointerInput::InjectTap({360, 640});
    StepFrames(2);
    // Exactly one click: the tap must neither get lost nor be delivered twice.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
