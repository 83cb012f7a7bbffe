/*
 * Tests an effect that flies from its start to a fixed point or a moving node. MakeFlight builds
 * one by hand; the test sets its target, calls Play, steps frames of 0.01 s and learns of the
 * landing through onReach. The effect is killed once its trail has faded, so its pointer must not
 * be used after that.
 */
#include <gtest/gtest.h>

#include "board/ISlotContent.h"
#include "engine/Node.h"
#include "engine/TrailRenderer.h"
#include "pieces/PieceFixture.h"
#include "pieces/StrikeEffect.h"

namespace piecetest {
namespace {

using StrikeTest = PieceTest;

// A node effect at `from` with a fixed speed and a trail of `trailTime` seconds.
NodeEffect* MakeFlight(engine::Vec3 from, float speed, float trailTime) {
    engine::Node* node = engine::Node::Create("flight");
    node->SetPosition(from);
    engine::Node* awake = engine::Node::Create("OnAwake", node);
    awake->SetActive(false);
    node->AddComponent<engine::TrailRenderer>()->time = trailTime;
    auto* effect = node->AddComponent<NodeEffect>();
    effect->speed = {speed, speed};
    effect->offsetDistace = {1, 1};
    effect->offsetAngle = {90, 90};
    ILiveContent::Add(effect);
    return effect;
}

TEST_F(StrikeTest, AFlightOfSpeedTwoArrivesAfterHalfASecondAndEndsAfterItsTrail) {
    engine::Node* parent = engine::Node::Create("board");
    NodeEffect* effect = MakeFlight({0, 0, 0}, 2, 0.3f);
    effect->GetNode()->SetParent(parent);
    effect->SetTarget(engine::Vec3{4, 0, 0});
    int reached = 0;
    double reachedAt = 0;
    const double start = engine::Time::TimeSinceStart();
    effect->onReach.AddListener([&] {
        ++reached;
        reachedAt = engine::Time::TimeSinceStart() - start;
    });
    effect->Play();
    effect->Play();
    EXPECT_TRUE(ISlotContent::IsGravityLocked(effect)) << "on the pending list while it flies";
    EXPECT_NE(parent->FindChild("OnAwake"), nullptr) << "the start burst stays where it started";
    StepFrames(40, 0.01);
    const engine::Vec3 midway = effect->GetNode()->Position();
    EXPECT_GT(midway.x, 0.5f);
    EXPECT_GT(std::abs(midway.y), 0.05f) << "the path bows sideways";
    StepFrames(40, 0.01);
    EXPECT_EQ(reached, 1) << "played twice, flown once";
    // Speed sets the time, not the pace: 1 / 2 = 0.5 s although the way is 4 long. Another 0.1 s
    // comes before the flight and 0.1 s after it, 0.7 s in total.
    EXPECT_NEAR(reachedAt, 0.1 + 0.5 + 0.1, 0.03);
    EXPECT_FALSE(ISlotContent::IsGravityLocked(effect));
    // At 0.8 s the 0.3 s trail, counted from about 0.7 s, still shows; 35 more frames pass its end
    // at about 1 s.
    EXPECT_FALSE(effect->IsComplete()) << "the trail fades first";
    StepFrames(35, 0.01);
    EXPECT_TRUE(ILiveContent::GetAll<NodeEffect>().empty()) << "killed once complete";
    engine::Node::Destroy(parent);
}

TEST_F(StrikeTest, AFlightFollowsATargetThatMoves) {
    engine::Node* target = engine::Node::Create("chip");
    target->SetPosition({3, 3, 0});
    NodeEffect* effect = MakeFlight({0, 0, 0}, 4, 0);
    effect->SetTarget(target);
    engine::Vec3 landed{};
    effect->onReach.AddListener([&] { landed = effect->GetNode()->Position(); });
    effect->Play();
    // At speed 4 the landing comes after about 0.1 + 0.25 + 0.1 = 0.45 s, later than the target's
    // last move, which leaves it at y = 1.55 by 0.3 s.
    for (int i = 0; i < 30; ++i) {
        target->SetPosition({3, 3.0f - 0.05f * static_cast<float>(i), 0});
        StepFrames(1, 0.01);
    }
    StepFrames(20, 0.01);
    EXPECT_EQ(landed, target->Position());
    engine::Node::Destroy(target);
}

}  // namespace
}  // namespace piecetest
