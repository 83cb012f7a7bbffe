/*
 * Checks two scene helpers on real nodes: one puts a rect under a parent and makes it fill that
 * parent, the other starts an animation partway through.
 */
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"

namespace {
using NodeHelpersTest = testsupport::EngineTest;
}  // namespace

TEST_F(NodeHelpersTest, RectParentIsFirstChildStretchedAndUnrotated) {
    auto* parent = engine::Node::Create("Parent");
    // With a child already there, index 0 proves the node was put in front; appending would give
    // 1.
    engine::Node::Create("First", parent);
    auto* node = engine::Node::Create("Moved");
    auto* rect = node->AddComponent<engine::ui::Rect>();
    rect->SetSizeDelta({50, 50});
    node->SetLocalEulerAngles({0, 0, 30});
    Framework::Utils::Utils::SetRectTransformParent(rect, parent);
    EXPECT_EQ(node->Parent(), parent);
    EXPECT_EQ(node->SiblingIndex(), 0);
    EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{1, 1}));
    // With the anchors on opposite corners, a size delta of zero means exactly the size of the
    // parent.
    EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{0, 0}));
    EXPECT_EQ(node->LocalEulerAngles().z, 0.f);
}

TEST_F(NodeHelpersTest, JumpToAnimationPlaysTheStateFromTheTime) {
    auto* animated = engine::Node::Create("Animated");
    // Kept inactive until the state names and their lengths, paired by index, are complete.
    animated->SetActive(false);
    auto* animator = animated->AddComponent<engine::ClipAnimator>();
    animator->states = {"Idle", "Spin"};
    animator->lengths = {1, 2};
    animated->SetActive(true);
    Framework::Utils::Utils::JumpToAnimation(animator, "Spin", 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    // A fraction of the length, so 0.5 is halfway through Spin.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
}
