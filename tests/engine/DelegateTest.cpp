/*
 * Tests when two delegates count as the same, how an event calls and removes its listeners, and
 * what happens when the object behind a listener is destroyed. Removal relies on the identity
 * rules, since a listener is found by comparing it with a newly bound delegate. Console logging is
 * off while errors are provoked, and a capture counts the logged exceptions instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"

using namespace engine;

namespace {
struct Target {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    void Add(int n) { hits += n; }
};
void Free() {}
}  // namespace

TEST(DelegateTest, IdentityRules) {
    Target a, b;
    EXPECT_EQ(Bind(&a, &Target::Hit), Bind(&a, &Target::Hit));
    EXPECT_NE(Bind(&a, &Target::Hit), Bind(&b, &Target::Hit));
    EXPECT_NE(Bind(&a, &Target::Hit), Bind(&a, &Target::Other));
    EXPECT_EQ(Action(&Free), Action(&Free));

    auto lambda = [] {};
    Action l1(lambda), l2(lambda);
    EXPECT_NE(l1, l2) << "each wrapped lambda has its own identity";
    Action copy = l1;
    EXPECT_EQ(copy, l1);
}

TEST(DelegateTest, EventRemovesLastOccurrenceAndSurvivesAThrowingListener) {
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    Target t;
    Event<int> e;
    Delegate<void(int)> add = Bind(&t, &Target::Add);
    e.AddListener(add);
    e.AddListener([](int) { throw std::runtime_error("listener failed"); });
    e.AddListener(add);
    e.Invoke(2);
    // The throwing listener sits between the two others, so 4 shows that the one after it still
    // ran.
    EXPECT_EQ(t.hits, 4);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    // A new Bind to the same object and method equals the stored one. Just one of the two copies
    // goes, so Invoke(1) adds 1 and gives 5.
    EXPECT_TRUE(e.RemoveListener(Bind(&t, &Target::Add)));
    e.Invoke(1);
    EXPECT_EQ(t.hits, 5);
    Log::SetConsoleEnabled(true);
}

namespace {
class Listening final : public Component {
public:
    int hits = 0;
    void Add(int n) { hits += n; }
};
}  // namespace

TEST(DelegateTest, AListenerBoundToAComponentGoesWithIt) {
    Log::SetConsoleEnabled(false);
    {
        LogCapture capture;
        Engine engine;
        auto* listener = Node::Create("listener")->AddComponent<Listening>();
        Event<int> e;
        e.AddListener(Bind(listener, &Listening::Add));
        Delegate<void(int)> kept = Bind(listener, &Listening::Add);
        e.Invoke(2);
        EXPECT_EQ(listener->hits, 2);
        EXPECT_FALSE(kept.Expired());

        Node::Destroy(listener->GetNode());
        // Destroy is followed by a step before the checks, and the listener pointer must not be
        // used after it.
        engine.Step(1.0 / 60);
        EXPECT_TRUE(kept.Expired());
        EXPECT_EQ(e.Count(), 0u);
        EXPECT_FALSE(e.Contains(kept));
        e.Invoke(1);
        // Calling an expired delegate directly throws, whereas the event passes over it without
        // logging anything.
        EXPECT_THROW(kept(1), DeadRefError);
        EXPECT_EQ(capture.Count(LogLevel::Exception), 0u) << "a gone listener is skipped, not called";

        auto* next = Node::Create("next")->AddComponent<Listening>();
        e.AddListener(Bind(next, &Listening::Add));
        e.Invoke(3);
        EXPECT_EQ(next->hits, 3);
        EXPECT_EQ(e.Count(), 1u);
    }
    Log::SetConsoleEnabled(true);
}
