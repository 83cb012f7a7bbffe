/*
 * Steps skeletons, clip animators and particle systems through frames of chosen length and checks
 * when their events fire and what state they are left in. Components are mostly filled in on an
 * inactive node and then activated, so that their data is complete when they start. Frame lengths
 * are picked so that a step crosses the end of a pass or an event time, and listeners write what
 * they hear into lists or counters that are compared afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "support/EngineFixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

class SkeletonTest : public testsupport::EngineTest {
protected:
    // The node is switched off while the fields are filled, so the skeleton builds its animation
    // state from complete data on activation. Durations go with animations by index: Idle lasts 1
    // s, Look 0.5 s and Feared_Loop 0.25 s.
    Skeleton* Make() {
        auto* node = Node::Create("Pet");
        node->SetActive(false);
        auto* s = node->AddComponent<Skeleton>();
        s->animations = {"Idle", "Look", "Feared_Loop"};
        s->durations = {1.0f, 0.5f, 0.25f};
        s->skins = {"default", "gold"};
        s->initialSkinName = "default";
        node->SetActive(true);
        return s;
    }
    // Every Complete and End of the state, as "<event>:<animation>".
    Strings Watch(AnimationState& state) {
        state.Complete.AddListener([this](TrackEntry* e) { events.push_back("Complete:" + e->animationName); });
        state.End.AddListener([this](TrackEntry* e) { events.push_back("End:" + e->animationName); });
        return {};
    }
    // Filled by the listeners from Watch in firing order; a test clears it between steps to look
    // at one step alone.
    Strings events;
};

using ClipAnimatorTest = testsupport::EngineTest;
using ParticlesTest = testsupport::EngineTest;

}  // namespace

TEST_F(SkeletonTest, CompletesEveryLoopPassAndReplacingEndsWithoutCompleting) {
    Skeleton* s = Make();
    AnimationState* state = s->State();
    ASSERT_NE(state, nullptr);
    Watch(*state);

    auto loop = state->SetAnimation(0, "Feared_Loop", true);
    // A step of 0.3 s passes the end of the first 0.25 s pass. Another 0.25 s brings the track to
    // 0.55 s, past the second end at 0.5 s.
    StepFrames(1, 0.3);
    EXPECT_EQ(events, (Strings{"Complete:Feared_Loop"})) << "the first pass completes";
    StepFrames(1, 0.25);
    EXPECT_EQ(loop->CompletedPasses(), 2);

    events.clear();
    // The replaced loop ends inside this call, before any frame is stepped, and it reports End
    // without a Complete.
    auto look = state->SetAnimation(0, "Look", false);
    EXPECT_EQ(events, (Strings{"End:Feared_Loop"}));
    EXPECT_EQ(state->GetCurrent(0), look.get());
    events.clear();
    // The first 0.6 s runs past the 0.5 s of Look; the second shows that a finished track which
    // stays in place doesn't complete again.
    StepFrames(1, 0.6);
    StepFrames(1, 0.6);
    EXPECT_EQ(events, (Strings{"Complete:Look"})) << "a non-looping pass completes once";
}

TEST_F(SkeletonTest, IdleSkeletonsAreSteppedAgainInTheirOrderOnceAnAnimationBegins) {
    Skeleton* a = Make();
    Skeleton* b = Make();
    Skeleton* c = Make();
    // Lets all three go idle first, so that the check covers skeletons which come back into the
    // stepping and not fresh ones.
    StepFrames(3);  // nothing plays on any
    Strings order;
    // The listeners keep their own copy of the name, since the pair is gone after the loop, but
    // share the order list by reference.
    for (auto [s, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}})
        s->State()->Complete.AddListener([&order, name = std::string(name)](TrackEntry*) { order.push_back(name); });
    // c begins before a on purpose. Both pass 0.25 s in the same step, so the order of their
    // Complete events can come only from the order of creation.
    c->State()->SetAnimation(0, "Feared_Loop", false);
    a->State()->SetAnimation(0, "Feared_Loop", false);
    StepFrames(1, 0.3);
    EXPECT_EQ(order, (Strings{"a", "c"})) << "in the order they were made, not begun";

    // Begun by another's Complete in the step: one made after it is stepped in that step, one made
    // before it from the next.
    Skeleton* before = Make();
    Skeleton* trigger = Make();
    Skeleton* after = Make();
    StepFrames(2);
    // This runs in the middle of the step, when the 0.3 s take the trigger past its 0.25 s. The
    // skeleton made earlier has had its turn and stays at 0 until the next step, while the one
    // made later still gets the full 0.3 s.
    trigger->State()->Complete.AddListener([&](TrackEntry*) {
        before->State()->SetAnimation(0, "Idle", true);
        after->State()->SetAnimation(0, "Idle", true);
    });
    trigger->State()->SetAnimation(0, "Feared_Loop", false);
    StepFrames(1, 0.3);
    EXPECT_FLOAT_EQ(after->State()->GetCurrent(0)->trackTime, 0.3f);
    EXPECT_FLOAT_EQ(before->State()->GetCurrent(0)->trackTime, 0.f);
    StepFrames(1, 0.1);
    EXPECT_FLOAT_EQ(before->State()->GetCurrent(0)->trackTime, 0.1f);
    // Idle again once its track is cleared, and back when it plays.
    after->State()->ClearTrack(0);
    // The two frames without a track must not be credited to the next animation: Look stands at
    // 0.2 s after its own step, not at 0.4 s.
    StepFrames(2, 0.1);
    after->State()->SetAnimation(0, "Look", false);
    StepFrames(1, 0.2);
    EXPECT_FLOAT_EQ(after->State()->GetCurrent(0)->trackTime, 0.2f);
}

TEST_F(SkeletonTest, QueuedAnimationFollowsAndDataDecidesTheState) {
    Skeleton* s = Make();
    AnimationState* state = s->State();
    state->SetAnimation(0, "Look", false);
    state->AddAnimation(0, "Idle", true);
    // A step of exactly the length of Look is enough to finish it and bring on the queued Idle in
    // the same step.
    StepFrames(1, 0.5);
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animationName, "Idle");

    // An unknown animation name throws, whereas an unknown skin just returns false and keeps the
    // skin in use.
    EXPECT_THROW(state->SetAnimation(0, "Jump", false), std::invalid_argument);

    EXPECT_TRUE(s->SetSkin("gold"));
    EXPECT_FALSE(s->SetSkin("missing"));
    EXPECT_EQ(s->Skin(), "gold");
    // Initialising again also empties the track. The check reads it through the state pointer
    // taken earlier, so it relies on that object surviving the call.
    s->Initialize(true);
    EXPECT_EQ(s->Skin(), "default") << "initialising again goes back to the initial skin";
    EXPECT_EQ(state->GetCurrent(0), nullptr);

    auto* bare = Node::Create("Bare")->AddComponent<Skeleton>();
    EXPECT_EQ(bare->State(), nullptr) << "no animations, no animation state";
}

TEST_F(ClipAnimatorTest, PlaysStatesFiresEventsAndFollowsTransitions) {
    auto* node = Node::Create("Cell");
    node->SetActive(false);
    auto* a = node->AddComponent<ClipAnimator>();
    // The lists are parallel. Length, loop flag and next state belong to the state at the same
    // index, and the event lists and transition lists are matched up by index in the same way.
    a->states = {"Empty", "BreathAnim", "Pop"};
    a->lengths = {0, 1, 0.5f};
    a->loops = {0, 1, 0};
    a->nextStates = {"", "", "Empty"};
    a->defaultState = "Empty";
    a->eventStates = {"BreathAnim", "Pop"};
    a->eventTimes = {0.5f, 1.0f};
    a->eventNames = {"Act0", "Act1"};
    a->transitionFrom = {"BreathAnim"};
    a->transitionTo = {"Pop"};
    a->transitionParam = {"breath1"};
    // The transition from BreathAnim to Pop is taken when breath1 is false.
    a->transitionValue = {0};
    Strings fired;
    a->AnimationEvent.AddListener([&](const std::string& n) { fired.push_back(n); });
    node->SetActive(true);
    EXPECT_EQ(a->CurrentStateName(), "Empty");

    // Setting breath1 first holds back the transition to Pop, so BreathAnim can loop.
    a->SetBool("breath1", true);
    a->Play("BreathAnim");
    // BreathAnim lasts 1 s with its event at 0.5. The first step reaches 0.6 and fires it, the
    // second reaches 1.6 and fires it again at 1.5. Normalised time keeps counting across passes
    // instead of wrapping to 0.6.
    StepFrames(1, 0.6);
    StepFrames(1, 1.0);
    EXPECT_EQ(fired, (Strings{"Act0", "Act0"})) << "once per pass of a looping state";
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 1.6f, 1e-4f);

    fired.clear();
    // The transition is taken inside SetBool, without waiting for a frame.
    a->SetBool("breath1", false);
    EXPECT_EQ(a->CurrentStateName(), "Pop");
    // Pop lasts 0.5 s, so this step reaches its end. The event at 1.0 must still fire before the
    // next state takes over.
    StepFrames(1, 0.5);
    EXPECT_EQ(fired, (Strings{"Act1"}));
    EXPECT_EQ(a->CurrentStateName(), "Empty") << "a finished state hands over to its next state";

    // The last argument is the normalised time at which the state begins, here a quarter of the
    // way in.
    a->Play("BreathAnim", -1, 0.25f);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-6f);
    // Playing an unknown state is logged and leaves the current one running.
    a->Play("Nowhere");
    EXPECT_EQ(a->CurrentStateName(), "BreathAnim");
    EXPECT_TRUE(log_->ContainsSubstring("Nowhere"));
}

// An event's normalised time is its place in a pass: 0 fires as the state starts, 1 as it ends.
TEST_F(ClipAnimatorTest, AnEventAtTheStartOrEndOfAStateFiresThenAndOnlyThen) {
    struct Case {
        float at;
        bool loop;
        std::vector<int> fires;  // fired count after each of four quarter-length frames
    };
    // The state lasts 1 s, so the four frames end at 0.25, 0.5, 0.75 and 1. An event at 0.5 is
    // counted from the second frame on, and one at 1 from the fourth, whether the state loops or
    // not.
    const Case cases[] = {
        {0.f, false, {1, 1, 1, 1}},
        {1.f, false, {0, 0, 0, 1}},
        {1.f, true, {0, 0, 0, 1}},
        {0.5f, false, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << (c.loop ? " looping" : ""));
        auto* node = Node::Create("Shaker");
        auto* a = node->AddComponent<ClipAnimator>();
        a->states = {"Idle", "Shake"};
        a->lengths = {0, 1};
        a->loops = {0, c.loop ? 1 : 0};
        a->eventStates = {"Shake"};
        a->eventTimes = {c.at};
        a->eventNames = {"Act0"};
        int fired = 0;
        // Added before Play, because an event at time 0 belongs to the very start of the state and
        // could be missed by a later listener.
        a->AnimationEvent.AddListener([&](const std::string&) { ++fired; });
        a->Play("Shake");
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            // A quarter is exact in binary, so four frames add up to 1 with no rounding error to
            // blur the end of the state.
            StepFrames(1, 0.25);
            seen.push_back(fired);
        }
        EXPECT_EQ(seen, c.fires);
        Node::Destroy(node);
    }
}

TEST_F(ClipAnimatorTest, ClipLengthFindsAClipByItsOwnNameOrItsStatesName) {
    auto* a = Node::Create("Trigger")->AddComponent<ClipAnimator>();
    a->states = {"Idle", "Trigger"};
    a->lengths = {0, 0.8f};
    a->clips = {"", "TriggerChip"};
    EXPECT_EQ(a->ClipLength("TriggerChip"), 0.8f);
    // A length of 0 is a real answer and differs from the empty optional, which means that no clip
    // goes by that name.
    EXPECT_EQ(a->ClipLength("Idle"), 0.f);
    EXPECT_EQ(a->ClipLength("Trigger"), std::nullopt) << "the state plays a clip of another name";
}

TEST_F(ParticlesTest, StoppedFiresOnceWhenTheLastParticleIsGone) {
    struct Case {
        bool loop;
        bool stopAfterHalf;
        float expectedAliveFor;  // seconds until Stopped
    };
    // Without looping, emission lasts 1 s and the last particle lives 0.5 s more, which gives 1.5
    // s. The looping one is stopped at 0.5 s, and its last particles are gone by 1.0 s.
    const Case cases[] = {{false, false, 1.5f}, {true, true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        auto* node = Node::Create("Fx");
        node->SetActive(false);
        auto* p = node->AddComponent<Particles>();
        p->duration = 1;
        p->startLifetime = 0.5f;
        p->loop = c.loop;
        p->stopAction = Particles::StopAction::Disable;
        int stopped = 0;
        p->Stopped.AddListener([&] { ++stopped; });
        node->SetActive(true);
        EXPECT_TRUE(p->IsPlaying());
        StepFrames(5, 0.1);
        if (c.stopAfterHalf) p->Stop();
        // Starts at 5 for the frames already stepped above. The limit of 100 turns a Stopped event
        // that doesn't come into a failed check instead of an endless loop.
        int frames = 5;
        while (stopped == 0 && frames < 100) {
            StepFrames(1, 0.1);
            ++frames;
        }
        EXPECT_EQ(stopped, 1);
        // The tolerance is just over one frame of 0.1 s, since the end is noticed only at a
        // frame's boundary.
        EXPECT_NEAR(frames * 0.1f, c.expectedAliveFor, 0.11f);
        EXPECT_FALSE(node->ActiveSelf()) << "the stop action hides the node";
    }
}
