/*
 * Drives tweens and sequences through an engine stepped by hand, then compares node values,
 * callback counts and log lines with what the elapsed time predicts. Each test builds its tweens,
 * advances the clock with StepFrames and reads the results. The expected numbers depend on the
 * step: the default is a sixtieth of a second, while steps such as 0.125 add up without rounding
 * error. Tween variables are handles to shared state, so a test can still query a tween after it
 * has ended. Sequence tests use Recorder to log which callback ran and at what engine time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Curve.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TweenTest = testsupport::EngineTest;
using SequenceTest = testsupport::EngineTest;

// For values computed through easing or parent transforms, where rounding is expected. End values
// are mostly compared with EXPECT_EQ instead, since a finished tween has to land on its target
// exactly.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts every callback of a tween.
struct Calls {
    int start = 0, update = 0, loop = 0, complete = 0;
    // The callbacks capture this, so the Calls object must stay at the same address for as long as
    // the tween can still call back.
    Tween& Watch(Tween& t) {
        return t.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnLoop([this] { ++loop; })
            .OnComplete([this] { ++complete; });
    }
    // Lets a test show that no callback of any kind ran, by comparing one number before and after.
    int Total() const { return start + update + loop + complete; }
};

TEST_F(TweenTest, MoveEndsExactlyAtItsDurationAndCompletesOnce) {
    Node* n = Node::Create("mover");
    n->SetPosition({1, 1, 0});
    Calls calls;
    Tween t = TweenMove(*n, {4, 7, 2}, 0.5f);
    calls.Watch(t);

    StepFrames(15);  // half the time; the default ease has gone three quarters of the way
    ExpectNear(n->Position(), {1 + 3 * 0.75f, 1 + 6 * 0.75f, 2 * 0.75f});
    StepFrames(14);
    // At 29 of 30 frames the tween must still be short of its target, which catches one that ends
    // a frame early.
    EXPECT_NE(n->Position(), (Vec3{4, 7, 2}));
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(calls.complete, 0);

    StepFrames(1);
    EXPECT_EQ(n->Position(), (Vec3{4, 7, 2}));
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(t.IsActive());

    // Further frames must neither repeat the completion nor move the node.
    StepFrames(10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(n->Position(), (Vec3{4, 7, 2}));
}

// With the parent at x = 10 and scale 2, world (12, 4) is local ((12 - 10) / 2, 4 / 2) = (1, 2).
// The local move goes the other way: local (1, 1) is world (10 + 2, 2).
TEST_F(TweenTest, MoveWorksInWorldSpaceAndLocalMovesInTheParent) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    Node* a = Node::Create("a", parent);
    Node* b = Node::Create("b", parent);
    TweenMove(*a, {12, 4, 0}, 0.25f);
    TweenLocalMove(*b, {1, 1, 0}, 0.25f);
    StepFrames(15);
    ExpectNear(a->Position(), {12, 4, 0});
    ExpectNear(a->LocalPosition(), {1, 2, 0});
    EXPECT_EQ(b->LocalPosition(), (Vec3{1, 1, 0}));
    ExpectNear(b->Position(), {12, 2, 0});
}

// Four tweens run on one node at once. The untouched x position and the x and y angles must
// survive, so each shortcut has to write its own part without restoring stale values of the
// others.
TEST_F(TweenTest, AxisScaleAndRotationShortcutsTouchOnlyTheirPart) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    n->SetLocalEulerAngles({5, 6, 7});
    TweenLocalMoveY(*n, 20, 0.5f);
    TweenLocalMoveZ(*n, -3, 0.5f);
    TweenScale(*n, 3, 0.5f);
    TweenLocalRotate(*n, 90, 0.5f);
    StepFrames(30);
    EXPECT_EQ(n->LocalPosition(), (Vec3{1, 20, -3}));
    EXPECT_EQ(n->LocalScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(n->LocalEulerAngles(), (Vec3{5, 6, 90}));
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 0.5f).Delay(0.5f).Easing(Ease::Linear);
    calls.Watch(t);
    // One frame before the half-second delay ends nothing has run, not even OnStart, yet the tween
    // already counts as playing.
    StepFrames(29);
    EXPECT_EQ(n->LocalPosition().x, 0);
    EXPECT_EQ(calls.Total(), 0);
    EXPECT_TRUE(t.IsPlaying());
    // 45 frames are 0.75 s: 0.5 s of delay and 0.25 s of movement, which is halfway to 10 with
    // linear easing.
    StepFrames(16);
    EXPECT_EQ(calls.start, 1);
    EXPECT_NEAR(n->LocalPosition().x, 5, 1e-3f);
    StepFrames(15);
    EXPECT_EQ(n->LocalPosition().x, 10);
    EXPECT_EQ(calls.complete, 1);
}

struct LoopCase {
    LoopMode mode;
    float afterFiveEighths;  // 0.625 s: a quarter into the second loop
    float atEnd;
};

TEST_F(TweenTest, LoopModes) {
    // A quarter into the second loop, Restart is at 2.5 again, PingPong has come back from 10 to
    // 7.5, and Additive has gone on from 10 to 12.5.
    const LoopCase cases[] = {
        {LoopMode::Restart, 2.5f, 10},
        {LoopMode::PingPong, 7.5f, 0},
        {LoopMode::Additive, 12.5f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Node* n = Node::Create("n");
        Calls calls;
        Tween t = TweenLocalMoveX(*n, 10, 0.5f).Easing(Ease::Linear).Loops(2, c.mode);
        calls.Watch(t);
        StepFrames(5, 0.125);
        EXPECT_NEAR(n->LocalPosition().x, c.afterFiveEighths, 1e-5f);
        EXPECT_EQ(calls.loop, 1);
        StepFrames(3, 0.125);
        EXPECT_EQ(n->LocalPosition().x, c.atEnd);
        // The end of the last loop counts as a loop too, so two loops give two OnLoop calls as
        // well as one OnComplete.
        EXPECT_EQ(calls.loop, 2);
        EXPECT_EQ(calls.complete, 1);
        EXPECT_EQ(calls.start, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 0.5f).Easing(Ease::Linear).Loops(kLoopForever);
    calls.Watch(t);
    StepFrames(81, 0.125);  // twenty loops and a quarter
    EXPECT_EQ(calls.loop, 20);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(n->LocalPosition().x, 2.5f, 1e-5f);
    // An endless tween has no final loop, so Complete finishes the current one and leaves the node
    // at that loop's end value.
    t.Complete();
    EXPECT_EQ(n->LocalPosition().x, 10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(t.IsActive());
}

struct RelativeCase {
    const char* name;
    bool relativeFirst, startAtValue, relativeAfter;
    float right, end;  // x right after the options, and at the end; x starts at 2, given 3
};

// StartAtValue swaps the ends: the node jumps to the given value at once and travels back to where
// it was. Relative adds the starting 2 to the given 3, and the result is 5 whichever of the two
// options comes first.
TEST_F(TweenTest, RelativeAndStartAtValue) {
    const RelativeCase cases[] = {
        {"plain", false, false, false, 2, 3},
        {"relative", true, false, false, 2, 5},
        {"start at value", false, true, false, 3, 2},
        {"relative, then start at value", true, true, false, 5, 2},
        {"start at value, then relative", false, true, true, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create("n");
        n->SetLocalPosition({2, 0, 0});
        Tween t = TweenLocalMoveX(*n, 3, 0.5f);
        if (c.relativeFirst) t.Relative();
        if (c.startAtValue) t.StartAtValue();
        if (c.relativeAfter) t.Relative();
        EXPECT_EQ(n->LocalPosition().x, c.right);
        StepFrames(30);
        EXPECT_EQ(n->LocalPosition().x, c.end);
    }
}

// A punch swings around its start and has no separate end value to begin from, so the request is
// answered with a log line.
TEST_F(TweenTest, StartAtValueIsRefusedWhereItHasNoMeaning) {
    Node* n = Node::Create("n");
    TweenPunchScale(*n, {1, 1, 1}, 0.3f).StartAtValue();
    EXPECT_TRUE(log_->Contains("StartAtValue works only on a plain value tween that has not started"));
}

TEST_F(TweenTest, KilledTweenNeverCallsBack) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 1);
    calls.Watch(t);
    StepFrames(10);
    int before = calls.Total();
    float x = n->LocalPosition().x;
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    // Every control call on a killed tween has to be ignored, including Kill(true), which would
    // otherwise jump to the end and report completion.
    t.Play();
    t.Restart();
    t.Complete();
    t.Kill(true);
    StepFrames(100);
    EXPECT_EQ(calls.Total(), before);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(n->LocalPosition().x, x);
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsAtOnce) {
    Node* n = Node::Create("n");
    int updates = 0, completes = 0;
    // The callback captures self by reference, and self is assigned before the first frame runs,
    // so the handle is already valid when the callback uses it.
    Tween self;
    self = TweenLocalMoveX(*n, 10, 1)
               .OnUpdate([&] {
                   ++updates;
                   self.Kill();
               })
               .OnComplete([&] { ++completes; });
    StepFrames(100);
    // The kill takes effect inside the running update, so neither a second update nor a completion
    // may follow.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
}

// Kill(true) behaves like Complete: the node takes the end value and OnComplete runs once, while a
// plain Kill leaves the node where it stands.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 1);
    calls.Watch(t);
    StepFrames(10);
    t.Kill(true);
    EXPECT_EQ(n->LocalPosition().x, 10);
    EXPECT_EQ(calls.complete, 1);
    StepFrames(10);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, CompleteCallsBackOnce) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 1).Loops(3, LoopMode::Additive);
    calls.Watch(t);
    StepFrames(10);
    t.Complete();
    // Complete accounts for the loops not yet played: three additive loops of 10 end at 30, and
    // OnLoop is reported for all three although only ten frames have passed.
    EXPECT_EQ(n->LocalPosition().x, 30);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.loop, 3);
    EXPECT_FALSE(t.IsActive());
    t.Complete();
    StepFrames(100);
    EXPECT_EQ(calls.complete, 1);
}

// OnStart must still come once, so that code pairing start with completion stays balanced even
// when the delay is skipped.
TEST_F(TweenTest, CompleteBeforeTheDelayEndsStartsAndEnds) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 4, 1).Delay(2);
    calls.Watch(t);
    StepFrames(5);
    t.Complete();
    EXPECT_EQ(n->LocalPosition().x, 4);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    Node* n = Node::Create("doomed");
    Node* raw = n;
    int completes = 0;
    // The setter holds a plain pointer: were it called after the node is freed, ASan would say so.
    Tween generic = Tween::Value<float>([raw] { return raw->LocalPosition().x; },
                                        [raw](float v) {
                                            raw->SetLocalPosition({v, 0, 0});
                                        },
                                        5, 1)
                        .Target(raw)
                        .OnComplete([&] { ++completes; });
    Tween shortcut = TweenMove(*n, {1, 1, 1}, 1).OnComplete([&] { ++completes; });
    StepFrames(10);
    Node::Destroy(n);
    StepFrames(70);
    EXPECT_FALSE(generic.IsActive());
    EXPECT_FALSE(shortcut.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(log_->Count(LogLevel::Exception), 0u);
    // Dead tweens must also leave the manager, not merely go quiet.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Tween scaled = TweenLocalMoveX(*a, 10, 0.5f);
    Tween unscaled = TweenLocalMoveX(*b, 10, 0.5f).Unscaled();
    // The scale is set after both tweens exist, so it has to be read on each frame rather than at
    // creation.
    GetEngine().SetTimeScale(0);
    StepFrames(30);
    EXPECT_EQ(a->LocalPosition().x, 0);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(b->LocalPosition().x, 10);
    EXPECT_FALSE(unscaled.IsActive());
    GetEngine().SetTimeScale(2);
    // At scale 2, fifteen frames supply 15 * 2 / 60 = 0.5 s, the whole duration of the tween that
    // was frozen until now.
    StepFrames(15);
    EXPECT_EQ(a->LocalPosition().x, 10);
}

// An exception from a callback is logged and then ignored: the tween that throws on every update
// still reaches its target and completes, and so does its neighbour.
TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndPlayGoesOn) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    int completes = 0;
    Tween failing =
        TweenLocalMoveX(*a, 10, 0.5f).OnComplete([] { throw std::runtime_error("complete failed"); });
    Tween noisy = TweenLocalMoveX(*b, 10, 0.5f)
                      .OnUpdate([] { throw std::runtime_error("update failed"); })
                      .OnComplete([&] { ++completes; });
    StepFrames(40);
    EXPECT_TRUE(log_->Contains("complete failed"));
    EXPECT_EQ(log_->Count(LogLevel::Exception), 31u);  // 30 updates and the completion
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(a->LocalPosition().x, 10);
    EXPECT_EQ(b->LocalPosition().x, 10);
    EXPECT_EQ(completes, 1);
}

// A throwing setter is treated differently from a throwing callback: the value cannot be applied,
// so the tween ends after the first failure instead of logging one on each frame.
TEST_F(TweenTest, ThrowingSetterEndsItsTweenWithOneLogLine) {
    Node* n = Node::Create("n");
    float v = 0;
    Tween bad = Tween::Value<float>([&] { return v; },
                                    [](float) { throw std::runtime_error("setter failed"); }, 1, 1);
    Tween good = TweenLocalMoveX(*n, 1, 0.5f);
    StepFrames(40);
    EXPECT_EQ(log_->Texts(LogLevel::Exception), std::vector<std::string>{"setter failed"});
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(n->LocalPosition().x, 1);
}

TEST_F(TweenTest, KillByTargetAndByTag) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Tween move = TweenLocalMoveX(*a, 10, 1);
    Tween scale = TweenScale(*a, 2, 1);
    Tween nested = TweenLocalMoveY(*a, 5, 1);
    Tween other = TweenLocalMoveX(*b, 10, 1);
    // The nested tween targets a but is driven by a sequence whose first step moves b, so it has
    // not started when a's tweens are killed.
    Sequence seq = Sequence::Create();
    seq.Append(TweenLocalMoveY(*b, 3, 0.1f)).Append(nested);
    Tween tagged = TweenLocalMoveZ(*b, 10, 1).Tag("ui");
    StepFrames(1);
    EXPECT_TRUE(TweenManager::Current().HasTweens(a));

    // The three are move, scale and nested: the search reaches inside sequences, but the sequence
    // that held the nested tween lives on.
    EXPECT_EQ(TweenManager::Current().KillTarget(a), 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(seq.IsActive());
    EXPECT_FALSE(TweenManager::Current().HasTweens(a));

    EXPECT_EQ(TweenManager::Current().KillTag("ui"), 1);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(other.IsActive());

    // The sequence must still play its remaining step on b, and 70 frames are enough for
    // everything left to finish, so KillAll finds nothing.
    StepFrames(70);
    EXPECT_EQ(b->LocalPosition().x, 10);
    EXPECT_EQ(b->LocalPosition().y, 3);
    EXPECT_LT(a->LocalPosition().x, 10);
    EXPECT_EQ(TweenManager::Current().KillAll(), 0);
}

// A default handle refers to no tween, and a copied handle outlives the one it refers to. In both
// cases calls must do nothing and queries must give false or zero.
TEST_F(TweenTest, HandlesStaySafeAfterTheEnd) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    empty.Delay(1).Loops(2).OnComplete([] { ADD_FAILURE(); });
    empty.Play();
    empty.Complete();
    empty.Kill(true);
    EXPECT_EQ(empty.Duration(), 0);

    Node* n = Node::Create("n");
    int completes = 0;
    Tween done = TweenLocalMoveX(*n, 1, 0.1f).OnComplete([&] { ++completes; });
    // Copies refer to the same tween, so they compare equal and both see it end.
    Tween copy = done;
    EXPECT_TRUE(copy == done);
    EXPECT_FALSE(copy == empty);
    StepFrames(10);
    EXPECT_FALSE(copy.IsActive());
    copy.Restart();
    copy.Complete();
    copy.Kill(true);
    StepFrames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(n->LocalPosition().x, 1);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Node* n = Node::Create("n");
    Calls calls;
    Tween t = TweenLocalMoveX(*n, 10, 1).Easing(Ease::Linear);
    calls.Watch(t);
    StepFrames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Paused time does not count: half a second passes here, and the 15 frames after Play bring
    // the value from 5 to 7.5, not further.
    StepFrames(30);
    EXPECT_NEAR(n->LocalPosition().x, 5, 1e-4f);
    t.Play();
    StepFrames(15);
    EXPECT_NEAR(n->LocalPosition().x, 7.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-4f);

    // Restart puts the start value back at once, without waiting for a frame. OnStart then runs a
    // second time, while OnComplete runs once because the first run was never finished.
    t.Restart();
    EXPECT_EQ(n->LocalPosition().x, 0);
    StepFrames(60);
    EXPECT_EQ(n->LocalPosition().x, 10);
    EXPECT_EQ(calls.start, 2);
    EXPECT_EQ(calls.complete, 1);
}

// With AtSpeed the third argument is a speed. The start (0, 3, 0) and the end (4, 0, 0) are 5
// units apart, giving 5 / 2.5 = 2 s, or sixteen steps of 0.125.
TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistance) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({0, 3, 0});
    Tween t = TweenLocalMove(*n, {4, 0, 0}, 2.5f).AtSpeed();  // 5 units at 2.5 per second
    StepFrames(15, 0.125);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    StepFrames(1, 0.125);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(n->LocalPosition(), (Vec3{4, 0, 0}));
}

TEST_F(TweenTest, GenericValuesAndCurveEase) {
    Vec2 v{0, 0};
    // The handle is dropped here, yet the tween keeps running, so its life does not depend on a
    // handle being held.
    Tween::Value<Vec2>([&] { return v; }, [&](const Vec2& x) { v = x; }, {3, 4}, 1).Easing(Ease::Linear);
    float f = 0;
    // Rises to 1 by half time with flat ends, then stays.
    Curve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    Tween::Value<float>([&] { return f; }, [&](float x) { f = x; }, 10, 1).Easing(curve);
    // Half a second in, the linear tween is at half of (3, 4). The other follows the curve, which
    // is already at 1, so it shows its end value early and holds it.
    StepFrames(2, 0.25);
    EXPECT_NEAR(v.x, 1.5f, 1e-5f);
    EXPECT_NEAR(v.y, 2, 1e-5f);
    EXPECT_NEAR(f, 10, 1e-5f);
    StepFrames(1, 0.25);
    EXPECT_NEAR(f, 10, 1e-5f);
}

// With overshoot s, OutBack is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. For s = 3 and t = 0.5 that is 1
// - 0.5 + 0.75 = 1.25. The first tween passes no parameter and must match the default of Evaluate.
TEST_F(TweenTest, EaseParametersReachTheTween) {
    float a = 0, b = 0;
    Tween::Value<float>([&] { return a; }, [&](float x) { a = x; }, 1, 1).Easing(Ease::OutBack);
    Tween::Value<float>([&] { return b; }, [&](float x) { b = x; }, 1, 1).Easing(Ease::OutBack, 3);
    StepFrames(1, 0.5);
    EXPECT_NEAR(a, Evaluate(Ease::OutBack, 0.5f), 1e-6f);
    EXPECT_NEAR(b, 1.25f, 1e-6f);
}

TEST_F(TweenTest, TweenStartedFromACallbackRunsNextFrame) {
    Node* n = Node::Create("n");
    int second = 0;
    TweenLocalMoveX(*n, 1, 0.1f).OnComplete([&] {
        TweenLocalMoveY(*n, 2, 0.1f).OnComplete([&] { ++second; });
    });
    // The first tween ends on the sixth frame. The one created in its callback must not take a
    // share of that same frame, so y is still 0 and six more frames are needed.
    StepFrames(6);
    EXPECT_EQ(n->LocalPosition().y, 0);
    StepFrames(6);
    EXPECT_EQ(n->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, PathGoesThroughItsPointsAtAnEvenPace) {
    Node* n = Node::Create("n");
    // Collinear points spaced unevenly: half the time is half the length.
    TweenPath(*n, {{1, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 1).Easing(Ease::Linear);
    // The node starts at the origin, so the path is 4 long and half of it is x = 2, even though
    // the points lie at 1, 3 and 4.
    StepFrames(2, 0.25);
    EXPECT_NEAR(n->Position().x, 2, 0.02f);
    StepFrames(2, 0.25);
    EXPECT_EQ(n->Position(), (Vec3{4, 0, 0}));

    Node* m = Node::Create("m");
    const std::vector<Vec3> points = {{1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    TweenPath(*m, points, 1).Easing(Ease::InOutCubic);
    // Holds the smallest distance seen to each point. It starts at a huge value so that the first
    // frame always replaces it.
    std::vector<float> nearest(points.size(), 1e9f);
    for (int i = 0; i < 1000; ++i) {
        StepFrames(1, 0.001);
        for (size_t k = 0; k < points.size(); ++k)
            nearest[k] = std::min(nearest[k], (m->Position() - points[k]).Length());
    }
    // A thousand steps of 0.001 may add up to slightly less than one second. The extra frame makes
    // sure that the tween has ended.
    StepFrames(1);
    EXPECT_EQ(m->Position(), points.back());
    for (float d : nearest) EXPECT_LT(d, 0.01f);
}

// Starting from local (1, 1, 0), the offsets give corners at (3, 1, 0) and (3, 3, 0). The parent
// stands at x = 100, so reading the points as world positions would miss both by far.
TEST_F(TweenTest, ClosedRelativeAndLocalPaths) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* n = Node::Create("n", parent);
    n->SetLocalPosition({1, 1, 0});
    // Offsets from the start, in the parent's space, and back to the start.
    TweenPath(*n, {{2, 0, 0}, {2, 2, 0}}, 1, {.closed = true, .local = true}).Relative();
    float nearCorner = 1e9f, nearTop = 1e9f;
    for (int i = 0; i < 1000; ++i) {
        StepFrames(1, 0.001);
        nearCorner = std::min(nearCorner, (n->LocalPosition() - Vec3{3, 1, 0}).Length());
        nearTop = std::min(nearTop, (n->LocalPosition() - Vec3{3, 3, 0}).Length());
    }
    StepFrames(1);
    EXPECT_LT(nearCorner, 0.02f);
    EXPECT_LT(nearTop, 0.02f);
    EXPECT_EQ(n->LocalPosition(), (Vec3{1, 1, 0}));
}

// The first pair limits how far the scale may go, and the second makes sure that it really swings
// that far. Without the second pair, a punch that does nothing would pass.
struct PunchRange {
    float elasticity;
    float lowest, highest;  // bounds on the swing, scale starting at 1 with a punch of 0.2
    float reachesAbove, reachesBelow;
};

// With elasticity 1 the swing goes to both sides, between 0.8 and 1.2. With elasticity 0 it must
// not drop below the starting scale of 1.
TEST_F(TweenTest, PunchSwingsAroundTheStartAndReturns) {
    const PunchRange cases[] = {
        {1, 0.8f, 1.2f, 1.15f, 0.88f},
        {0, 1.0f, 1.2f, 1.15f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elasticity);
        Node* n = Node::Create("n");
        TweenPunchScale(*n, {0.2f, 0.2f, 0.2f}, 0.3f, {.vibrato = 10, .elasticity = c.elasticity})
            .Easing(Ease::Linear);
        float lo = 1, hi = 1;
        for (int i = 0; i < 300; ++i) {
            StepFrames(1, 0.001);
            lo = std::min(lo, n->LocalScale().x);
            hi = std::max(hi, n->LocalScale().x);
        }
        StepFrames(1);
        EXPECT_EQ(n->LocalScale(), Vec3::One());
        EXPECT_GE(lo, c.lowest - 1e-6f);
        EXPECT_LE(hi, c.highest + 1e-6f);
        EXPECT_GT(hi, c.reachesAbove);
        EXPECT_LE(lo, c.reachesBelow);
    }
}

TEST_F(TweenTest, PunchPositionAndRotationReturnExactly) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    n->SetLocalEulerAngles({0, 0, 45});
    TweenPunchPosition(*n, {0, 1, 0}, 0.3f);
    TweenPunchRotation(*n, {0, 0, 30}, 0.3f);
    // Three of the 18 frames are enough to show movement. The next twenty run past the end, where
    // both values must be restored exactly, without leftover rounding.
    StepFrames(3);
    EXPECT_NE(n->LocalPosition(), (Vec3{1, 2, 3}));
    StepFrames(20);
    EXPECT_EQ(n->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(n->LocalEulerAngles(), (Vec3{0, 0, 45}));
}

// Records the angles over exactly one shake, 80 steps of 0.01 s for 0.8 s, so the last entry is
// the resting pose. The generator is seeded before the tween is created, which makes the whole
// trace depend on the seed alone when the node starts from the same pose.
std::vector<Vec3> ShakeTrace(Engine& engine, Node& n, bool fade, uint32_t seed) {
    Random::Seed(seed);
    TweenShakeRotation(n, 0.8f, 15, {.vibrato = 16, .randomness = 180, .fade = fade}).Easing(Ease::Linear);
    std::vector<Vec3> trace;
    for (int i = 0; i < 80; ++i) {
        engine.Step(0.01);
        trace.push_back(n.LocalEulerAngles());
    }
    return trace;
}

TEST_F(TweenTest, ShakeIsBoundedReturnsAndRepeatsUnderTheSameSeed) {
    Node* n = Node::Create("n");
    n->SetLocalEulerAngles({0, 0, 30});
    auto first = ShakeTrace(GetEngine(), *n, false, 99);
    EXPECT_EQ(first.back(), (Vec3{0, 0, 30}));
    float widest = 0;
    for (const Vec3& e : first) {
        EXPECT_EQ(e.x, 0);
        EXPECT_EQ(e.y, 0);
        EXPECT_LE(std::fabs(e.z - 30), 15 + 1e-4f);
        widest = std::max(widest, std::fabs(e.z - 30));
    }
    // The upper bound alone would also hold for a shake that hardly moves, so a minimum swing is
    // required too.
    EXPECT_GT(widest, 5);

    // This comparison works because the previous shake put the node back at 30 degrees. Any drift
    // would shift the whole second trace.
    EXPECT_EQ(ShakeTrace(GetEngine(), *n, false, 99), first);
    EXPECT_NE(ShakeTrace(GetEngine(), *n, false, 100), first);
}

TEST_F(TweenTest, FadingShakeShrinks) {
    Node* n = Node::Create("n");
    auto trace = ShakeTrace(GetEngine(), *n, true, 7);
    float early = 0, late = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        float off = std::fabs(trace[i].z);
        // The 80 samples split into quarters: the first 20 against the last 20. The late swing is
        // also held to 15 * 5 / 16 = 4.6875 degrees.
        if (i < 20) early = std::max(early, off);
        if (i >= 60) late = std::max(late, off);
    }
    EXPECT_LT(late, early);
    EXPECT_LE(late, 15 * 5 / 16.0f + 1e-4f);
}

// The shake lasts 12 frames: after three the node is off its place but within 0.5 of it, with z
// unchanged, and after thirteen it is back exactly.
TEST_F(TweenTest, ShakePositionMovesInThePlaneAndReturns) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({5, 5, 1});
    TweenShakePosition(*n, 0.2f, 0.5f);
    StepFrames(3);
    EXPECT_NE(n->LocalPosition(), (Vec3{5, 5, 1}));
    EXPECT_EQ(n->LocalPosition().z, 1);
    EXPECT_LE((n->LocalPosition() - Vec3{5, 5, 1}).Length(), 0.5f + 1e-5f);
    StepFrames(10);
    EXPECT_EQ(n->LocalPosition(), (Vec3{5, 5, 1}));
}

// --- Sequences ---

struct Event {
    std::string what;
    double time;
};

// Keeps callback names and engine times in the order in which they ran. The functions from Note
// point back to this object, so it must outlive the tweens that hold them and must not be moved.
class Recorder {
public:
    explicit Recorder(Engine& engine) : engine_(engine) {}
    std::function<void()> Note(std::string what) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs.
        return [this, what] { events.push_back({what, engine_.Time()}); };
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.what);
        return out;
    }
    // Gives the first matching event. The -1 for a missing name lies before any real time, so a
    // comparison with an expected time fails clearly.
    double TimeOf(const std::string& what) const {
        for (auto& e : events)
            if (e.what == what) return e.time;
        return -1;
    }
    std::vector<Event> events;

private:
    Engine& engine_;
};

// The timeline is A and S from 0 to 0.5, C from 0.1 to 0.3, a wait up to 0.75, the call, then B up
// to 1.25. The order must not depend on the frame length: with a step of 2 s everything happens in
// a single frame and still has to come out sorted.
TEST_F(SequenceTest, CallbacksComeInTimelineOrderAtTheRightTimes) {
    for (double dt : {1.0 / 60, 0.07, 2.0}) {
        SCOPED_TRACE(dt);
        Recorder rec(GetEngine());
        Node* a = Node::Create("a");
        float c = 0;
        Sequence seq = Sequence::Create();
        seq.InsertCall(0, rec.Note("at 0"))
            .Append(TweenLocalMoveX(*a, 1, 0.5f).OnStart(rec.Note("A start")).OnComplete(rec.Note("A end")))
            .Join(TweenScale(*a, 2, 0.5f).OnComplete(rec.Note("S end")))
            .Insert(0.1f, Tween::Value<float>([&] { return c; }, [&](float v) { c = v; }, 1, 0.2f)
                              .OnStart(rec.Note("C start"))
                              .OnComplete(rec.Note("C end")))
            .InsertCall(0.3f, rec.Note("at 0.3"))
            .AppendWait(0.25f)
            .AppendCall(rec.Note("call"))
            .Append(TweenLocalMoveX(*a, 1, 0.5f)
                        .Relative()
                        .OnStart(rec.Note("B start"))
                        .OnComplete(rec.Note("B end")));
        seq.OnComplete(rec.Note("seq end"));
        EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

        double t0 = GetEngine().Time();
        // Rounding up covers at least 1.3 s for each step size: 78 frames, 19 frames or one.
        StepFrames(static_cast<int>(std::ceil(1.3 / dt)), dt);
        // Events at equal times keep the order in which they were added, as with C end before the
        // call at 0.3, and A end before S end.
        EXPECT_EQ(rec.Order(),
                  (std::vector<std::string>{"at 0", "A start", "C start", "C end", "at 0.3", "A end", "S end",
                                            "call", "B start", "B end", "seq end"}));
        // B starts where A ended.
        EXPECT_EQ(a->LocalPosition().x, 2);
        EXPECT_EQ(a->LocalScale(), (Vec3{2, 2, 2}));
        EXPECT_EQ(c, 1);
        EXPECT_FALSE(seq.IsActive());
        // Exact times are checked for the short step alone, since a longer one reports an event at
        // the end of the frame that contains it.
        if (dt < 0.02) {
            // Each in the frame where its time falls.
            const std::pair<const char*, double> times[] = {{"at 0", 1 / 60.0}, {"C start", 0.1},
                                                            {"C end", 0.3},     {"A end", 0.5},
                                                            {"call", 0.75},     {"B end", 1.25}};
            for (auto& [what, when] : times) EXPECT_NEAR(rec.TimeOf(what) - t0, when, 1e-6) << what;
        }
    }
}

// The wait moves the existing tween and call from 0 and 0.5 to 0.25 and 0.75. Join comes after it
// and must line up with the shifted start of the appended tween, not with its old one.
TEST_F(SequenceTest, PrependWaitShiftsEverything) {
    Recorder rec(GetEngine());
    Node* a = Node::Create("a");
    Sequence seq = Sequence::Create();
    seq.Append(TweenLocalMoveX(*a, 1, 0.5f).OnStart(rec.Note("start")))
        .AppendCall(rec.Note("call"))
        .PrependWait(0.25f)
        .Join(TweenLocalMoveY(*a, 1, 0.25f).OnStart(rec.Note("joined")));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    StepFrames(60);
    EXPECT_NEAR(rec.TimeOf("start"), 0.25, 1e-6);
    EXPECT_NEAR(rec.TimeOf("joined"), 0.25, 1e-6);
    EXPECT_NEAR(rec.TimeOf("call"), 0.75, 1e-6);
}

// The first tween takes up 0.25 s of delay and 0.25 s of movement, so the second starts at 0.5.
// Its OnStart waits for the delay to pass, even inside a sequence.
TEST_F(SequenceTest, DelaysOfNestedTweensCount) {
    Recorder rec(GetEngine());
    Node* a = Node::Create("a");
    Sequence seq = Sequence::Create();
    seq.Append(TweenLocalMoveX(*a, 1, 0.25f).Delay(0.25f).OnStart(rec.Note("first")))
        .Append(TweenLocalMoveX(*a, 2, 0.25f).OnStart(rec.Note("second")));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    StepFrames(60);
    EXPECT_NEAR(rec.TimeOf("first"), 0.25, 1e-6);
    EXPECT_NEAR(rec.TimeOf("second"), 0.5, 1e-6);
    EXPECT_EQ(a->LocalPosition().x, 2);
}

struct SequenceLoopCase {
    LoopMode mode;
    float midSecondLoop, atEnd;
    int calls;
};

// Both modes are at 2 in the middle of the second loop, one going up and one coming back. On the
// way back a call is not fired again and OnStart is not repeated, so PingPong counts one of each
// where Restart counts two.
TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    const SequenceLoopCase cases[] = {
        {LoopMode::Restart, 2, 4, 2},
        {LoopMode::PingPong, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Node* a = Node::Create("a");
        int calls = 0, starts = 0, loops = 0, completes = 0;
        Sequence seq = Sequence::Create();
        seq.Append(TweenLocalMoveX(*a, 4, 0.5f).Easing(Ease::Linear).OnStart([&] { ++starts; }))
            .AppendCall([&] { ++calls; });
        seq.Loops(2, c.mode).OnLoop([&] { ++loops; }).OnComplete([&] { ++completes; });
        StepFrames(6, 0.125);
        EXPECT_NEAR(a->LocalPosition().x, c.midSecondLoop, 1e-5f);
        StepFrames(2, 0.125);
        EXPECT_EQ(a->LocalPosition().x, c.atEnd);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(loops, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(starts, c.mode == LoopMode::Restart ? 2 : 1);
    }
}

// The destroyed node's tween goes silent but keeps its half second in the timeline. The inner
// sequence therefore still runs from 0.5 to 0.75 rather than moving forward.
TEST_F(SequenceTest, NestedSequencesAndDeadTargets) {
    Recorder rec(GetEngine());
    Node* doomed = Node::Create("doomed");
    Node* kept = Node::Create("kept");
    Sequence inner = Sequence::Create();
    inner.Append(TweenLocalMoveX(*kept, 1, 0.25f)).AppendCall(rec.Note("inner call"));
    inner.OnComplete(rec.Note("inner end"));
    Sequence outer = Sequence::Create();
    outer.Append(TweenLocalMoveX(*doomed, 5, 0.5f).OnComplete(rec.Note("doomed end")))
        .Append(inner)
        .Append(TweenLocalMoveY(*kept, 1, 0.25f));
    outer.OnComplete(rec.Note("outer end"));
    StepFrames(10);
    Node::Destroy(doomed);
    StepFrames(60);
    EXPECT_EQ(rec.Order(), (std::vector<std::string>{"inner call", "inner end", "outer end"}));
    EXPECT_NEAR(rec.TimeOf("inner end"), 0.75, 1e-6);
    EXPECT_EQ(kept->LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(log_->Count(LogLevel::Exception), 0u);
}

TEST_F(SequenceTest, RefusesStartedTweensAndChangesAfterItStarted) {
    Node* a = Node::Create("a");
    Tween running = TweenLocalMoveX(*a, 1, 1);
    StepFrames(1);
    Sequence seq = Sequence::Create();
    // The refused tween is not taken over: it carries on by itself and reaches x = 1 in the end.
    seq.Append(running);
    EXPECT_TRUE(
        log_->Contains("Only a tween that has not started and belongs to no sequence can join a sequence"));
    EXPECT_TRUE(running.IsActive());
    seq.Append(TweenLocalMoveY(*a, 1, 0.5f));
    Sequence other = Sequence::Create();
    other.Append(seq);
    // The sequence is already inside the other one, so this would close a circle. It is refused,
    // and the 0.5 s duration checked below shows that nothing was added.
    seq.Append(other);
    EXPECT_TRUE(log_->Contains("A sequence cannot contain itself"));
    StepFrames(1);
    other.AppendWait(1);
    EXPECT_TRUE(log_->Contains("A sequence cannot change once it has started"));
    EXPECT_FLOAT_EQ(other.Duration(), 0.5f);
    StepFrames(60);
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 1, 0}));
}

// Completing a sequence plays what is left, so the call runs and both completions arrive: the
// nested tween's and the sequence's own. Killing one ends its nested tween without either.
TEST_F(SequenceTest, KillAndCompleteReachNestedTweens) {
    Node* a = Node::Create("a");
    int calls = 0, completes = 0;
    Tween first = TweenLocalMoveX(*a, 1, 0.5f).OnComplete([&] { ++completes; });
    Sequence seq = Sequence::Create();
    seq.Append(first).AppendCall([&] { ++calls; }).Append(TweenLocalMoveY(*a, 1, 0.5f));
    seq.OnComplete([&] { ++completes; });
    StepFrames(5);
    first.Complete();  // driven by the sequence: does nothing
    EXPECT_LT(a->LocalPosition().x, 1);
    seq.Complete();
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(first.IsActive());

    Node* b = Node::Create("b");
    Tween part = TweenLocalMoveX(*b, 1, 0.5f).OnComplete([&] { ++completes; });
    Sequence killed = Sequence::Create();
    killed.Append(part).AppendCall([&] { ++calls; });
    StepFrames(5);
    killed.Kill();
    EXPECT_FALSE(part.IsActive());
    StepFrames(60);
    // Both counters keep their values from the first half, which shows that the killed sequence
    // ran neither its call nor its tween's completion.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 2);
}

}  // namespace
