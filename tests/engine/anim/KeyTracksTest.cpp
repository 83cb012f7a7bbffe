/*
 * Checks how key tracks turn a time into a value, and how ClipAnimator and Skeleton apply those
 * values to nodes. A track is one text line of four parts split by bars: state, child path,
 * property and time:value keys. The scene tests fill a component's lists while its root is
 * inactive, activate the root, then step frames of a chosen length and read the nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/KeyTracks.h"
#include "engine/anim/Skeleton.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using KeyTracksTest = testsupport::EngineTest;

// The first key is not at time 0, so holding the value before the first key can be told apart from
// starting at zero.
const std::vector<TrackKey> kRamp = {{0.5f, 2}, {1.0f, 4}, {2.0f, 0}};

}  // namespace

TEST(EvaluateKeysTest, LinearBetweenKeysHeldOutsideAndSteppedWhenAsked) {
    struct Case {
        float time;
        bool stepped;
        float want;
    };
    // 0.75 is halfway from 0.5 to 1.0, so it gives 3 between 2 and 4, or 2 when stepped. A stepped
    // value changes exactly at its key: 1.99 still gives 4, 2.0 gives 0.
    const Case cases[] = {
        {0.0f, false, 2},  {0.5f, false, 2}, {0.75f, false, 3}, {1.5f, false, 2},
        {2.0f, false, 0},  {9.0f, false, 0}, {0.75f, true, 2},  {1.99f, true, 4},
        {2.0f, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EvaluateKeys(kRamp, c.time, c.stepped), c.want) << c.time << (c.stepped ? " stepped" : "");
    EXPECT_FLOAT_EQ(EvaluateKeys({{0.3f, 7}}, 5, false), 7) << "one key holds";
}

TEST(ClipTimeTest, LoopsWrapAndOthersHoldAtTheirEnd) {
    EXPECT_FLOAT_EQ(ClipTime(2.5f, 1.0f, true), 0.5f);
    EXPECT_FLOAT_EQ(ClipTime(2.5f, 1.0f, false), 1.0f);
    EXPECT_FLOAT_EQ(ClipTime(0.25f, 1.0f, false), 0.25f);
    // A clip of zero length gives time 0 even when it loops.
    EXPECT_FLOAT_EQ(ClipTime(3.0f, 0.0f, true), 0.0f);
}

TEST_F(KeyTracksTest, BadLinesWarnAndAreLeftOut) {
    KeyTracks tracks;
    tracks.Load({"open||scale|0:0.5 0.2:1",      // good
                 "open||scale|",                 // no keys
                 "open||scale|0.3:1 0.1:2",      // keys going back
                 "open||alpha|0:x",              // not a number
                 "open||colour|0:1",             // unknown property
                 "open|scale|0:1"},              // a part short
                "Shell");
    EXPECT_EQ(tracks.Count(), 1u);
    // One warning for each of the five rejected lines; the good line adds none.
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 5u);
}

TEST_F(KeyTracksTest, AStateMovesAndFadesAChildAndHoldsItsLastKeys) {
    auto* root = Node::Create("Shell");
    root->SetActive(false);
    auto* lid = Node::Create("lid", root);
    auto* sprite = lid->AddComponent<SpriteRenderer>();
    auto* a = root->AddComponent<ClipAnimator>();
    a->states = {"Idle", "Open"};
    // Lengths and loop flags match the states by index.
    a->lengths = {0, 1};
    a->loops = {0, 0};
    // An empty path, as in the scale track, means the animator's own node.
    a->clipTracks = {"Open|lid|y|0:0 1:10", "Open|lid|alpha|0:1 0.5:0", "Open||scale|0:1 1:2",
                     "Open|lid|active|0:1 0.75:0"};
    root->SetActive(true);

    a->Play("Open");
    // A quarter second in, y is 2.5 of 10, alpha is halfway through its half second, and the
    // active key at 0.75 is not reached yet.
    StepFrames(1, 0.25);
    EXPECT_NEAR(lid->LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(root->LocalScale().x, 1.25f, 1e-4f);
    EXPECT_TRUE(lid->ActiveSelf());
    StepFrames(3, 0.5);
    EXPECT_NEAR(lid->LocalPosition().y, 10, 1e-4f) << "the last key stays after the end";
    EXPECT_NEAR(sprite->color.a, 0, 1e-4f);
    EXPECT_NEAR(root->LocalScale().y, 2, 1e-4f);
    EXPECT_FALSE(lid->ActiveSelf());
}

TEST_F(KeyTracksTest, ALoopingStateWrapsAndAMissingPathWarnsOnce) {
    auto* root = Node::Create("Trigger");
    root->SetActive(false);
    auto* a = root->AddComponent<ClipAnimator>();
    a->states = {"Spin"};
    a->lengths = {1};
    a->loops = {1};
    a->clipTracks = {"Spin||rotation|0:0 1:360", "Spin|nowhere|x|0:0 1:1"};
    root->SetActive(true);
    // Nothing calls Play: the listed state runs from activation. 1.25 s wraps to 0.25 s, a quarter
    // of 360 degrees.
    StepFrames(1, 1.25);
    EXPECT_NEAR(root->LocalEulerAngles().z, 90, 1e-3f);
    StepFrames(5, 0.1);
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log_->ContainsSubstring("nowhere"));
}

TEST_F(KeyTracksTest, AReplacedSkeletonAnimationStopsAndTheNewOnePoses) {
    auto* pet = Node::Create("Pet");
    pet->SetActive(false);
    auto* head = Node::Create("head", pet);
    auto* s = pet->AddComponent<Skeleton>();
    s->animations = {"Idle", "Look"};
    s->durations = {1, 0.5f};
    s->clipTracks = {"Idle|head|y|0:0 1:4", "Look|head|rotation|0:0 0.5:20"};
    pet->SetActive(true);

    s->State()->SetAnimation(0, "Idle", true);
    StepFrames(1, 0.5);
    EXPECT_NEAR(head->LocalPosition().y, 2, 1e-4f);
    s->State()->SetAnimation(0, "Look", false);
    // Idle would have reached y 3 by now if it were still running.
    StepFrames(1, 0.25);
    EXPECT_NEAR(head->LocalEulerAngles().z, 10, 1e-4f);
    EXPECT_NEAR(head->LocalPosition().y, 2, 1e-4f) << "the replaced animation no longer moves the head";
    StepFrames(2, 0.5);
    EXPECT_NEAR(head->LocalEulerAngles().z, 20, 1e-4f) << "a finished animation holds its last pose";
}
