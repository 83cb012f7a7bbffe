#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "level/MoveAnimator.h"
#include "support/EngineFixture.h"

namespace {

class MoveAnimatorTest : public testsupport::EngineTest {};

TEST_F(MoveAnimatorTest, TheCollectionFlightDipsThenFliesLongerForLongerFlights) {
    auto* animator = engine::Node::Create("animator")->AddComponent<MoveAnimator>();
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
    StepFrames(static_cast<int>(seconds * 60) + 3);
    EXPECT_NEAR(item->Position().y, 8.0f, 1e-3f);
}

}  // namespace
