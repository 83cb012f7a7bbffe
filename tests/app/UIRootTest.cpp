#include "app/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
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
    EXPECT_GT(dimmer->VisibleAlpha(), 0.2f);
    EXPECT_LT(dimmer->VisibleAlpha(), 0.9f);
    EXPECT_LT(dimmer->GetColor().r + dimmer->GetColor().g + dimmer->GetColor().b, 0.5f);
    EXPECT_TRUE(std::filesystem::exists(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/" +
                                        dimmer->SpritePath() + ".png"))
        << "the dimmer's picture is drawn by the build: " << dimmer->SpritePath();
    const auto* splash = ui->StartGameImage->GetComponent<engine::ui::Image>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->VisibleAlpha(), 1);
    EXPECT_NE(splash->GetColor(), engine::ui::Color::White());
}

}  // namespace
