/*
 * Checks point queries against box colliders on nodes placed by hand: which node a point hits, and
 * that a disabled collider, an inactive node or a destroyed node is not found.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "support/EngineFixture.h"

using Physics2D = testsupport::EngineTest;

TEST_F(Physics2D, PointQueryHitsEnabledBoxesOnActiveNodes) {
    engine::Node* a = engine::Node::Create("a");
    a->SetPosition({1, 1, 0});
    auto* box = a->AddComponent<engine::BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    engine::Node* b = engine::Node::Create("b");
    b->SetPosition({3, 1, 0});
    b->SetLocalScale({2, 2, 1});
    b->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};

    // Box a reaches from 0.75 to 1.25 in x, so 1.2 hits and 1.3 misses. Box b doubles to 2.5..3.5,
    // so 3.45 is inside only because of the scale.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.2f, 0.8f}), a);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.3f, 1}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({3.45f, 1.45f}), b) << "scaled with its node";
    box->SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 1}), nullptr);
    box->SetEnabled(true);
    a->SetActive(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 1}), nullptr);
    a->SetActive(true);
    engine::Node::Destroy(a);
    StepFrames(1);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 1}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({3, 1}), (std::vector<engine::Node*>{b}));
}
