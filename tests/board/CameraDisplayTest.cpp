/*
 * Checks how the board's outline, camera size and camera depths are derived. The outline tests
 * build a display from a list of cells and read the mask at grid corners, which run one further
 * than the cells in both directions. The camera tests set the shared screen, field area and
 * selected level before asking for a size, or switch the booster tip's selection to see when
 * raised depths may drop back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/DisplayCell.h"
#include "board/FieldArea.h"
#include "board/GameCamera.h"
#include "board/LevelDesign.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "screens/BoosterTip.h"
#include "screens/LevelStart.h"
#include "support/EngineFixture.h"

namespace {

using Match3::Display::DisplayCell;
using Vexmor::GameCore::FieldArea;
using Vexmor::GameCore::GameCamera;
using Vexmor::GameCore::int2;

class CameraDisplayTest : public testsupport::EngineTest {
protected:
    DisplayCell* Cells(int w, int h, const std::vector<int2>& cells) {
        auto* display = engine::Node::Create("display")->AddComponent<DisplayCell>();
        display->Build(w, h, cells, display->GetNode(), "Missing", 0);
        return display;
    }
};

// Corner (i, j) adds 1 for cell (i-1, j), 2 for (i, j), 4 for (i, j-1) and 8 for (i-1, j-1). The
// lone cell (0, 0) is a different one of these four for each corner.
TEST_F(CameraDisplayTest, OneCellHasAMaskAtEachOfItsFourCorners) {
    auto* d = Cells(1, 1, {{0, 0}});
    EXPECT_EQ(d->CornerMask(0, 0), 2);
    EXPECT_EQ(d->CornerMask(1, 0), 1);
    EXPECT_EQ(d->CornerMask(0, 1), 4);
    EXPECT_EQ(d->CornerMask(1, 1), 8);
}

TEST_F(CameraDisplayTest, ARectanglesBorderCornersFollowTheMaskTable) {
    std::vector<int2> cells;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) cells.emplace_back(x, y);
    auto* d = Cells(4, 3, cells);
    struct Case {
        int i, j, mask;
    };
    // Corner (4, 1) touches cells (3, 1) and (3, 0), so 1 + 8 = 9, while the inner corner (2, 1)
    // touches four cells and gives 15.
    for (const Case& c : {Case{0, 0, 2}, Case{2, 0, 3}, Case{4, 0, 1}, Case{4, 1, 9}, Case{4, 3, 8}, Case{2, 3, 12},
                          Case{0, 3, 4}, Case{0, 2, 6}, Case{2, 1, 15}}) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
        EXPECT_EQ(d->CornerMask(c.i, c.j), c.mask);
    }
}

TEST_F(CameraDisplayTest, ANarrowBoardIsFramedAtLeastAsANineColumnBoard) {
    engine::Screen::SetSize(720, 1280);
    LevelDesign::selected = std::make_shared<LevelDesign>();
    LevelDesign::selected->width(5);
    LevelDesign::selected->height(9);
    FieldArea::size = {700, 900};
    FieldArea::screen_size = {720, 1280};
    auto* camera = engine::Node::Create("cam")->AddComponent<GameCamera>();
    const float s = 0.77f;
    const float byHeight = s * 9 * (1280.0f / 900) * 0.5f;
    const float byNine = s * 9 * (720.0f / 700) * 0.5f * 1280 / 720;
    // The height term is about 4.93 and the nine-column term about 6.34, so the latter wins. Five
    // columns alone would give 3.52 and leave the height in charge.
    EXPECT_FLOAT_EQ(camera->GetTargetSize(), std::max(byHeight, byNine));
}

TEST_F(CameraDisplayTest, DepthsResetUnlessTheBoosterDescriptionIsSelected) {
    auto* node = engine::Node::Create("cams");
    auto* camera = node->AddComponent<GameCamera>();
    camera->fieldCamera = engine::Node::Create("f", node)->AddComponent<engine::Camera>();
    camera->fightEffectCamera2 = engine::Node::Create("e2", node)->AddComponent<engine::Camera>();
    camera->BoosterTipRank();
    EXPECT_EQ(camera->fieldCamera->depth, 102);
    EXPECT_EQ(camera->fightEffectCamera2->depth, 122);

    auto* start = engine::Node::Create("start")->AddComponent<LevelStart>();
    auto* menu = engine::Node::Create("menu", start->GetNode())->AddComponent<UILevelMenu>();
    menu->boosterTip = engine::Node::Create("tip", menu->GetNode())->AddComponent<BoosterTip>();
    // ResetRank finds the tip's selection through this chain of start screen, menu and tip, so the
    // links must be in place before it is called.
    start->levelUI = menu;
    menu->boosterTip->selected = true;
    camera->ResetRank();
    EXPECT_EQ(camera->fieldCamera->depth, 102) << "kept while the booster description is selected";
    menu->boosterTip->selected = false;
    camera->ResetRank();
    EXPECT_EQ(camera->fieldCamera->depth, 2);
    EXPECT_EQ(camera->fightEffectCamera2->depth, 22);
}

}  // namespace
