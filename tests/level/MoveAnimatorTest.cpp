/*
 * Checks how long a collected item takes to fly to its goal and that it arrives. The time is a
 * fixed first part plus a part that grows with distance, with a smaller factor for longer flights.
 * The play call returns the seconds at once and the movement follows as frames are stepped, so
 * durations can be compared without running the flight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/GameCamera.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "level/MoveAnimator.h"
#include "support/EngineFixture.h"

namespace {

class MoveAnimatorTest : public testsupport::EngineTest {};

TEST_F(MoveAnimatorTest, TheCollectionFlightDipsThenFliesLongerForLongerFlights) {
    auto* animator = engine::Node::Create("animator")->AddComponent<MoveAnimator>();
    // Equal ends leave the first part no room to vary, so it adds exactly 0.16 s.
    animator->firstMinTime = animator->firstMaxTime = 0.16f;
    engine::Node* item = engine::Node::Create("item");
    struct Case {
        float height, factor;
    } cases[] = {{8, 0.45f}, {5, 0.65f}, {3, 0.85f}, {-3, 0.85f}};
    for (const Case& c : cases) {
        item->SetPosition({0, 0, 0});
        const float seconds = animator->PlayCollectionEffect(item, {0, 0, 0}, {0, c.height, 0});
        EXPECT_NEAR(seconds, 0.16f + std::abs(c.height) * 0.16f * c.factor, 1e-5f) << c.height;
    }
    // The 8-unit flight: 0.16 + 8 x 0.16 x 0.45 = 0.736 s; at its end the item is there.
    item->SetPosition({0, 0, 0});
    const float seconds = animator->PlayCollectionEffect(item, {0, 0, 0}, {0, 8, 0});
    // 0.736 x 60 is cut to 44 frames, and 3 more leave a margin past the end.
    StepFrames(static_cast<int>(seconds * 60) + 3);
    EXPECT_NEAR(item->Position().y, 8.0f, 1e-3f);
}

// A flight on the level screen, whose points are screen pixels, lasts as long as the same flight
// across the board would.
TEST_F(MoveAnimatorTest, AFlightOnTheLevelScreenIsTimedInBoardUnits) {
    auto* animator = engine::Node::Create("animator")->AddComponent<MoveAnimator>();
    animator->firstMinTime = animator->firstMaxTime = 0.16f;
    auto* cameras = engine::Node::Create("cameras")->AddComponent<Vexmor::GameCore::GameCamera>();
    auto* field = engine::Node::Create("field")->AddComponent<engine::Camera>();
    cameras->fieldCamera = field;
    StepFrames(1);
    // The height of one screen pixel in board units, taken as the difference between two
    // neighbouring pixels.
    const float perPixel = field->ScreenToWorldPoint({0, 1}).y - field->ScreenToWorldPoint({0, 0}).y;
    ASSERT_GT(perPixel, 0);

    engine::Node* canvas = engine::Node::Create("canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    // Being under a canvas is what sets this node apart from the one on the board.
    engine::Node* onScreen = engine::Node::Create("on screen", canvas);
    engine::Node* onBoard = engine::Node::Create("on board");
    const float pixels = 600;
    const float screenSeconds = MoveAnimator::PlayBoardCollectionEffect(onScreen, {0, 0, 0}, {0, pixels, 0});
    const float boardSeconds = MoveAnimator::PlayBoardCollectionEffect(onBoard, {0, 0, 0}, {0, pixels * perPixel, 0});
    EXPECT_NEAR(screenSeconds, boardSeconds, 1e-4f);
    // Were the 600 pixels taken as board units, even the factor 0.45 would give over 43 s.
    EXPECT_LT(screenSeconds, 3.0f);
}

}  // namespace
