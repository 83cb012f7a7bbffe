/*
 * Fires the booster events by hand at a level that is waiting for input and checks the tip panel's
 * texts, slide, mask and camera order. BoosterSelected shows the tip and raises the board's
 * cameras over the panels; BoosterLaunch and BoosterCancle both undo this. The slide and the fade
 * take time, so the tests step 60 frames before they read end positions, and read at once where
 * they want the start of a slide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/PlayFixture.h"
#include "board/GameCamera.h"
#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/DrawPasses.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "screens/BoosterTip.h"
#include "screens/UILevelMenu.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

class BoosterTipTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY"}, 4, 5, Json::array({ColorGoal({{"Red", 4}})}))));
        ASSERT_TRUE(StepUntilWait());
        auto* menu = dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath));
        ASSERT_TRUE(menu && menu->boosterTip);
        tip = menu->boosterTip.Get();
    }
    // The path must lead to a node of the tip that has a Label, since nothing on the way is
    // checked for null.
    std::string Text(const char* path) {
        return tip->GetNode()->Find(path)->GetComponent<engine::ui::Label>()->Text();
    }
    float BoxY() { return engine::ui::Rect::Of(*tip->GetNode()->Find("infoBg")).AnchoredPosition().y; }
    float MaskAlpha() { return tip->GetNode()->Find("Image")->GetComponent<engine::ui::Image>()->MaterialAlpha(); }
    float FieldDepth() { return Vexmor::GameCore::GameCamera::main()->fieldCamera->depth; }
    // Whether the board's contents draw after the panels (and so over the tip's mask).
    bool BoardOverPanels() {
        const engine::Camera* board = Vexmor::GameCore::GameCamera::main()->fieldCamera2.Get();
        const engine::Camera* panels = UIManager::Inst()->UICamera->GetComponent<engine::Camera>();
        int boardPass = -1, panelsPass = -1, i = 0;
        // A later pass draws over an earlier one, so the index in the list stands for the order on
        // screen. An index left at -1 means that the camera has no pass, and the comparison below
        // would then be meaningless.
        for (const auto& pass : engine::BuildDrawPasses()) {
            if (pass.camera == board) boardPass = i;
            if (pass.camera == panels) panelsPass = i;
            ++i;
        }
        EXPECT_TRUE(boardPass >= 0 && panelsPass >= 0);
        return boardPass > panelsPass;
    }
    // std::any keeps the exact type it is given, so the tests pass goods ids as std::int32_t.
    void Fire(EventManagerType key, std::any arg = {}) { EventManager::Inst()->Fire(key, arg); }

    BoosterTip* tip = nullptr;
};

// The box's home place and the normal depth are read before the first event, while nothing has
// moved yet; they are the reference for the rest. The cases alternate between launch and cancel,
// so both ways of hiding are covered.
TEST_F(BoosterTipTest, ShowsTheArmedBoostersTextsAndHidesOnLaunchAndCancel) {
    EXPECT_FALSE(tip->GetNode()->ActiveSelf()) << "hidden until a booster is armed";
    EXPECT_FALSE(BoardOverPanels());
    const float home = BoxY();
    const float normalDepth = FieldDepth();
    struct Case {
        std::int32_t goodsId;
        const char* title;
        const char* description;
        EventManagerType end;
    };
    const Case cases[] = {
        {201, "remove_single", "one_cube_des", EventManagerType::BoosterLaunch},
        {202, "remove_row", "row_des", EventManagerType::BoosterCancle},
        {203, "remove_column", "column_des", EventManagerType::BoosterLaunch},
        {205, "remove_shuffle", "all_cube_des", EventManagerType::BoosterCancle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        Fire(EventManagerType::BoosterSelected, c.goodsId);
        EXPECT_TRUE(tip->selected);
        EXPECT_TRUE(tip->GetNode()->ActiveSelf());
        EXPECT_EQ(Text("infoBg/title"), LanguageTool::Get(c.title));
        EXPECT_EQ(Text("infoBg/description"), LanguageTool::Get(c.description));
        EXPECT_NE(LanguageTool::Get(c.title), c.title) << "the title has a table row";
        EXPECT_TRUE(BoardOverPanels()) << "the board's cameras are raised above the mask";
        StepFrames(60);
        EXPECT_FLOAT_EQ(BoxY(), home) << "the box has slid in to its place";
        EXPECT_FLOAT_EQ(MaskAlpha(), BoosterTip::kMaskAlpha);

        // The state is compared again after each hide, so a camera depth that was raised but not
        // fully restored would show in the first case instead of adding up over the four.
        Fire(c.end);
        EXPECT_FALSE(tip->selected);
        StepFrames(60);
        EXPECT_FALSE(tip->GetNode()->ActiveSelf());
        EXPECT_FLOAT_EQ(BoxY(), tip->hideTargetPos.y);
        EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);
        EXPECT_FLOAT_EQ(FieldDepth(), normalDepth) << "the cameras are back";
        EXPECT_FALSE(BoardOverPanels());
    }
    // A larger y is further up, so the box leaves upwards and comes down into place.
    EXPECT_GT(tip->hideTargetPos.y, home) << "hidden one box height higher";
}

// Booster 202 arrives while the tip for 201 is fully shown. The box is read with no frame in
// between, so it must have jumped to the hidden place already. Booster 204 has no texts, yet the
// tip stays selected.
TEST_F(BoosterTipTest, ASecondBoosterRestartsTheSlideAndAnUnknownOneKeepsTheTexts) {
    Fire(EventManagerType::BoosterSelected, std::int32_t{201});
    StepFrames(60);
    Fire(EventManagerType::BoosterSelected, std::int32_t{202});
    EXPECT_FLOAT_EQ(BoxY(), tip->hideTargetPos.y) << "the slide starts again from the hidden place";
    EXPECT_EQ(Text("infoBg/title"), LanguageTool::Get("remove_row"));
    Fire(EventManagerType::BoosterSelected, std::int32_t{204});
    EXPECT_EQ(Text("infoBg/title"), LanguageTool::Get("remove_row")) << "a booster without texts keeps the last";
    EXPECT_TRUE(tip->selected);

    // A hide interrupted by a new booster ends shown.
    Fire(EventManagerType::BoosterCancle);
    // Five frames leave the hide unfinished. Its ending must not run after the new booster
    // arrives, or the node would be inactive after the next 60 frames.
    StepFrames(5);
    Fire(EventManagerType::BoosterSelected, std::int32_t{203});
    StepFrames(60);
    EXPECT_TRUE(tip->GetNode()->ActiveSelf());
    EXPECT_TRUE(BoardOverPanels());
}

}  // namespace
}  // namespace playtest
