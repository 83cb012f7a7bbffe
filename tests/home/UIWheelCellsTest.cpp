/*
 * Spins the six-cell and the eight-cell wheel in stepped frames and checks where each comes to
 * rest and how many ticks it counted. A template helper builds the node tree before the wheel
 * component is added. The test then checks the first cell's place, spins, taps again mid-turn, and
 * works out the top cell from the disc's final angle and the cells' own positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Node.h"
#include "home/UIWheelCells.h"
#include "support/EngineFixture.h"

using engine::Node;

class UIWheelCellsTest : public testsupport::EngineTest {
protected:
    template <class Wheel>
    Wheel* Make(int cells) {
        Node* root = Node::Create("wheel");
        Node* disc = Node::Create("TurnRect", Node::Create("BG", Node::Create("root", root)));
        for (int i = 0; i < cells; ++i) Node::Create("cell" + std::to_string(i), disc);
        return root->AddComponent<Wheel>();
    }
    // The cell nearest the pointer at the top once the disc has turned.
    static int TopCell(UIWheelCellBase& wheel) {
        const float a = wheel.TurnRect->LocalEulerAngles().z * static_cast<float>(M_PI) / 180.0f;
        int best = -1;
        float bestY = -1e9f;
        for (size_t i = 0; i < wheel.cells.size(); ++i) {
            const engine::Vec3 p = wheel.cells[i]->LocalPosition();
            // Height after turning the point by a. A cell at (r, 0) on a disc turned by 90 degrees
            // gets height r, the very top.
            const float y = p.x * std::sin(a) + p.y * std::cos(a);
            if (y > bestY) bestY = y, best = static_cast<int>(i);
        }
        return best;
    }
};

TEST_F(UIWheelCellsTest, EachWheelTurnsNineSecondsOntoItsFixedCellTickingAtEveryBorder) {
    struct Case {
        UIWheelCellBase* wheel;
        int cells, stopCell, ticks;
        float firstCellAngle;
    };
    for (const Case& c : {Case{Make<UIWheelCell6>(6), 6, 5, 31, 0}, Case{Make<UIWheelCell8>(8), 8, 3, 45, 22.5f}}) {
        SCOPED_TRACE(c.cells);
        UIWheelCellBase& wheel = *c.wheel;
        ASSERT_EQ(wheel.cells.size(), static_cast<size_t>(c.cells));
        const engine::Vec3 first = wheel.cells[0]->LocalPosition();
        EXPECT_NEAR(std::hypot(first.x, first.y), UIWheelCellBase::kRadius, 1e-3);
        EXPECT_NEAR(std::atan2(first.x, first.y) * 180 / M_PI, c.firstCellAngle, 1e-3);

        wheel.Spin();
        StepFrames(60 * 4);
        EXPECT_TRUE(wheel.spinning());
        wheel.Spin();  // ignored while turning
        // With the 240 frames before, this makes 542, two more than nine seconds at 60 a second.
        // Had the second Spin restarted the turn, the wheel would still be moving.
        StepFrames(60 * 5 + 2);
        EXPECT_FALSE(wheel.spinning());
        EXPECT_NEAR(wheel.TurnRect->LocalEulerAngles().z, wheel.StopAngle(), 1e-3);
        EXPECT_LT(wheel.StopAngle(), -360.0f * UIWheelCellBase::kTurns);
        EXPECT_EQ(TopCell(wheel), c.stopCell);
        EXPECT_EQ(wheel.ticks(), c.ticks);
    }
}
