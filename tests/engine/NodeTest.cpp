/*
 * Checks the life of nodes and components: hook order, deferred destruction, hierarchy, scenes,
 * lookup by type and the update pass. Probe components write "tag:hook" lines through g_calls into
 * the running fixture's list, and the tests step frames and compare that list. Destroying only
 * marks an object; its hooks and its release come at the end of a frame or when the engine is torn
 * down. Raw pointers to nodes and components are therefore good only until then, while a Ref can
 * be asked whether its target still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running NodeTest's list and is null otherwise, in which case Probe records
// nothing.
std::vector<std::string>* g_calls = nullptr;

class Probe : public Component {
public:
    // AddComponent on an active node runs the create and enable hooks before it returns, so a tag
    // set on its result shows only from later hooks on; those two are logged as "p".
    std::string tag = "p";

protected:
    void Call(const char* what) {
        if (g_calls) g_calls->push_back(tag + ":" + what);
    }
    void OnCreate() override { Call("create"); }
    void OnEnable() override { Call("enable"); }
    void OnDisable() override { Call("disable"); }
    void OnBegin() override { Call("begin"); }
    void OnUpdate() override { Call("update"); }
    void OnLateUpdate() override { Call("late"); }
    void OnDestroy() override { Call("destroy"); }
};

class Thrower final : public Component {
protected:
    void OnUpdate() override { throw std::runtime_error("update failed"); }
};

class Counter final : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

}  // namespace

class NodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Cleared before the base teardown. The list is a member of this class and is destroyed
        // before the base fixture's members, so a hook firing that late must not find a pointer to
        // it.
        g_calls = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> calls;
};

TEST_F(NodeTest, LifecycleOrderAndDeferredDestroy) {
    Node* n = Node::Create("n");
    n->AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"p:create", "p:enable"}));
    calls.clear();
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:begin", "p:update", "p:late"}));
    calls.clear();

    Ref<Node> ref(n);
    // From here to the end of the next frame the node exists but gets no update. After that n
    // dangles and only the Ref may be used.
    Node::Destroy(n);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:disable", "p:destroy"})) << "no update once destroying";
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), DeadRefError);
}

TEST_F(NodeTest, CreationWaitsForFirstActivation) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node* child = Node::Create("child", parent);
    // Under an inactive parent no hook runs, not even create. The first activation brings both
    // create and enable; later ones need no second create.
    child->AddComponent<Probe>();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // ActiveSelf is the node's own flag and ignores the parent; ActiveInHierarchy takes the parent
    // into account.
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:create", "p:enable"}));
    parent->SetActive(false);
    EXPECT_EQ(calls.back(), "p:disable");
}

TEST_F(NodeTest, ThrowingComponentIsLoggedAndOthersStillRun) {
    // Added first, so an exception that escaped its update would keep the counter from running.
    Node::Create("bad")->AddComponent<Thrower>();
    auto* counter = Node::Create("good")->AddComponent<Counter>();
    StepFrames(2);
    EXPECT_EQ(counter->updates, 2);
    // Throwing doesn't switch the component off: two frames, two entries.
    EXPECT_EQ(log_->Texts(LogLevel::Exception), (std::vector<std::string>{"update failed", "update failed"}));
}

TEST_F(NodeTest, PathsSiblingsAndPlacement) {
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    Node* c = Node::Create("c", a);
    // Find takes a path below the node, while the engine's FindNode starts with the name of the
    // root.
    EXPECT_EQ(root->Find("a/c"), c);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(GetEngine().FindNode("root/a/c"), c);
    EXPECT_EQ(b->SiblingIndex(), 1);
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), b);

    root->SetLocalPosition({10, 0});
    root->SetLocalScale({2, 2, 1});
    a->SetLocalPosition({1, 1});
    // c sits at the origin of a, and a at (1, 1) under a root moved by 10 and scaled by 2: x = 10
    // + 2 * 1 = 12, y = 0 + 2 * 1 = 2.
    EXPECT_EQ(c->Position(), (Vec3{12, 2, 0}));
    // Keeping the world place rewrites the local one: b lies at the root's origin, so c gets (12 -
    // 10) / 2 = 1 and 2 / 2 = 1.
    c->SetParent(b, true);
    EXPECT_EQ(c->Position(), (Vec3{12, 2, 0})) << "world placement kept";
    // Without a parent those local values (1, 1, 0) are read as world values.
    c->SetParent(nullptr, false);
    EXPECT_EQ(c->Position(), (Vec3{1, 1, 0})) << "local values kept";
}

TEST_F(NodeTest, SceneLoadKeepsOnlyPersistentRoots) {
    GetEngine().RegisterScene("One", [] { Node::Create("scene-one"); });
    GetEngine().RegisterScene("Two", [] { Node::Create("scene-two"); });
    ASSERT_TRUE(GetEngine().LoadScene("One"));
    Node* keeper = Node::Create("keeper");
    // Only the mark carries the keeper over; "scene-one", also a root, dies with its scene.
    keeper->MarkPersistent();
    Ref<Node> one(GetEngine().FindRoot("scene-one"));

    auto load = GetEngine().LoadSceneAsync("Two");
    // The load is only queued here: the old scene stays active until the next frame carries it
    // out.
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(GetEngine().ActiveSceneName(), "One");
    StepFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(GetEngine().ActiveSceneName(), "Two");
    EXPECT_FALSE(one);
    EXPECT_NE(GetEngine().FindRoot("keeper"), nullptr);
    EXPECT_NE(GetEngine().FindRoot("scene-two"), nullptr);
    EXPECT_FALSE(GetEngine().LoadScene("Nope"));
}

TEST_F(NodeTest, FixedStepsFollowScaledTime) {
    class Fixed final : public Component {
    public:
        int steps = 0;

    protected:
        void OnFixedUpdate() override { ++steps; }
    };
    auto* f = Node::Create("f")->AddComponent<Fixed>();
    GetEngine().SetFixedDeltaTime(0.02);
    StepFrames(10, 0.01);  // 0.1 s
    // 10 frames of 0.01 s make 0.1 s, which holds five fixed steps of 0.02 s, one for every two
    // frames.
    EXPECT_EQ(f->steps, 5);
}

namespace {
class Quiet final : public Component {};
// Inherits its base's frame hook without declaring one.
class InheritsCounting : public Probe {};
}  // namespace

TEST_F(NodeTest, ComponentsWithoutFrameHooksAreSkippedWithoutLosingTheOthersAcrossCompaction) {
    std::vector<Node*> quiet;
    for (int i = 0; i < 6; ++i) {
        quiet.push_back(Node::Create("q" + std::to_string(i)));
        // Added ahead of the counter, so removing them later shifts the entries behind them.
        quiet.back()->AddComponent<Quiet>();
    }
    auto* counter = Node::Create("counter")->AddComponent<Counter>();
    auto* inherited = Node::Create("inherited")->AddComponent<InheritsCounting>();
    inherited->tag = "i";
    StepFrames(2);
    EXPECT_EQ(counter->updates, 2);
    // Dropping the quiet ones moves the counter's entry; it keeps running, and newcomers begin.
    for (Node* n : quiet) Node::Destroy(n);
    StepFrames(1);
    auto* late = Node::Create("late")->AddComponent<Counter>();
    calls.clear();
    StepFrames(3);
    // 2 frames before the destroys, 1 with them and 3 after: 6. A lost or doubled entry would
    // change the sum.
    EXPECT_EQ(counter->updates, 6);
    EXPECT_EQ(late->updates, 3);
    // The list was cleared before the last three frames, so 3 means one call a frame for hooks
    // that only the base class declares.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "i:update"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "i:late"), 3);
}

namespace {

// Notes in its OnDestroy whether another root's component still exists.
class Watcher final : public Probe {
public:
    // A Ref and not a pointer, so the hook can ask about a component that may already be gone.
    Ref<Component> other;

protected:
    void OnDestroy() override { Call(other ? "destroy, other alive" : "destroy, other gone"); }
};

// Makes a new root with a probe while being destroyed.
class Spawner final : public Probe {
protected:
    void OnDestroy() override {
        Call("destroy");
        // The create hook runs before the tag is set and is logged as "p:create"; disable and
        // destroy come out as "late".
        Node::Create("late")->AddComponent<Probe>()->tag = "late";
    }
};

}  // namespace

TEST_F(NodeTest, TeardownRunsEveryDestroyHookOnceBeforeAnythingIsFreed) {
    auto* a = Node::Create("a")->AddComponent<Probe>();
    a->tag = "a";
    Node* b = Node::Create("b");
    auto* watcher = Node::Create("child", b)->AddComponent<Watcher>();
    watcher->tag = "w";
    Node* c = Node::Create("c");
    c->AddComponent<Spawner>()->tag = "s";
    // The two sit under different roots, so the watcher sees whether one root is freed before the
    // hooks of another have run.
    watcher->other = a;
    auto* queued = Node::Create("queued")->AddComponent<Probe>();
    queued->tag = "q";
    auto* alone = Node::Create("alone")->AddComponent<Probe>();
    alone->tag = "d";
    StepFrames(1);
    // Queued with no frame to follow, so the teardown meets destroys that are still pending. This
    // one takes the whole node, the next only the component.
    Node::Destroy(queued->GetNode());
    Node::Destroy(alone);
    // The hooks of the queued ones must not have run yet: they would be wiped here and counted as
    // 0 below.
    calls.clear();

    // Reset inside the test, while g_calls is still set, so the teardown's hooks are recorded. The
    // node and component pointers above dangle from here on.
    engine_.reset();
    auto count = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    for (const char* tag : {"a", "q", "d", "s", "late"}) {
        EXPECT_EQ(count(std::string(tag) + ":disable"), 1) << tag;
        EXPECT_EQ(count(std::string(tag) + ":destroy"), 1) << tag;
    }
    EXPECT_EQ(count("w:disable"), 1);
    EXPECT_EQ(count("w:destroy, other alive"), 1) << "every root's hooks run before any root is freed";
    EXPECT_EQ(count("p:create"), 1) << "a node made by a teardown hook goes through the hooks too (tagged after its create)";
}

namespace {

class Shape : public Component {};
class Square : public Shape {};
class Round final : public Shape {};
class Plain final : public Component {};
// Not a Component, so a lookup by it has to go from the component to an unrelated base of the same
// object.
class Tappable {
public:
    virtual ~Tappable() = default;
};
class TapTarget final : public Component, public Tappable {};

}  // namespace

TEST_F(NodeTest, LookupsByTypeFindEachKindThatIsOneAfterMissesOnOthers) {
    auto* n = Node::Create("n");
    n->AddComponent<Plain>();
    // The misses come first, so each type's answer is asked before the matching kinds exist.
    EXPECT_EQ(n->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(n->GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(n->GetComponent<Round>(), nullptr);
    auto* square = n->AddComponent<Square>();
    auto* round = n->AddComponent<Round>();
    auto* tap = n->AddComponent<TapTarget>();
    EXPECT_EQ(n->GetComponent<Shape>(), square);
    // Each match comes in the order of adding; Plain and TapTarget are no Shapes and are left out.
    EXPECT_EQ(n->GetComponents<Shape>(), (std::vector<Shape*>{square, round}));
    EXPECT_EQ(n->GetComponent<Round>(), round);
    EXPECT_EQ(n->GetComponent<Square>(), square) << "a non-final type matches itself";
    // Cast first, as the Tappable part may lie at another address than the object itself.
    EXPECT_EQ(n->GetComponent<Tappable>(), static_cast<Tappable*>(tap)) << "a cross-cast to a second base";
    EXPECT_EQ(n->GetComponent<Plain>(), n->Components()[0].get());
    Node::Destroy(square);
    EXPECT_EQ(n->GetComponent<Shape>(), round) << "a component being destroyed is passed over at once";
    auto* m = Node::Create("m");
    auto* other = m->AddComponent<Square>();
    EXPECT_EQ(m->GetComponent<Shape>(), other);
    // The other node's Plain must not turn up: m has neither one of its own nor a parent.
    EXPECT_EQ(m->GetComponentInParent<Plain>(), nullptr);
}

TEST_F(NodeTest, UpdatesKeepTheOrderOfAddingAcrossDestroysAndNewcomers) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(Node::Create("n" + std::to_string(i)));
        nodes.back()->AddComponent<Probe>()->tag = "p" + std::to_string(i);
    }
    StepFrames(1);
    // Takes out one from the middle and one near the end: p0, p2, p3 and p5 stay. p6 then joins at
    // the back and p0 goes, which leaves p2, p3, p5, p6.
    Node::Destroy(nodes[1]);
    Node::Destroy(nodes[4]);
    StepFrames(1);
    Node::Create("n6")->AddComponent<Probe>()->tag = "p6";
    Node::Destroy(nodes[0]);
    StepFrames(1);
    // Only the frame after all changes are done is compared.
    calls.clear();
    StepFrames(1);
    std::vector<std::string> updates;
    for (auto& c : calls)
        if (c.ends_with(":update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"p2:update", "p3:update", "p5:update", "p6:update"}));
}

namespace {

// A probe that can be sent out of the update pass; its update may run an action on the others.
class Sleeper final : public Probe {
public:
    std::function<void()> onUpdate;

protected:
    void OnUpdate() override {
        // Recorded before the action runs, so a sleeper that leaves the pass in its own update
        // still shows in that frame.
        Probe::OnUpdate();
        if (onUpdate) onUpdate();
    }
};

}  // namespace

class SleepingUpdates : public NodeTest {
protected:
    // Five sleepers p0..p4 on nodes of their own, each under a parent of its own.
    void Make() {
        for (int i = 0; i < 5; ++i) {
            // A parent for each, so a test can switch off or destroy one sleeper's parent without
            // touching the others.
            Node* parent = Node::Create("parent" + std::to_string(i));
            Node* node = Node::Create("n" + std::to_string(i), parent);
            sleepers.push_back(node->AddComponent<Sleeper>());
            sleepers.back()->tag = "p" + std::to_string(i);
        }
        StepFrames(1);
    }
    // The updates of one frame, by tag.
    std::vector<std::string> Frame() {
        calls.clear();
        StepFrames(1);
        std::vector<std::string> tags;
        for (auto& c : calls)
            if (c.ends_with(":update")) tags.push_back(c.substr(0, c.find(':')));
        // Only updates count, cut at the colon: "p3:update" becomes "p3".
        return tags;
    }
    std::vector<Sleeper*> sleepers;
};

TEST_F(SleepingUpdates, AWokenComponentIsCalledAgainInItsPlaceWhateverHappenedWhileAsleep) {
    using Tags = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(std::vector<Sleeper*>&)> whileAsleep;
        // The tags expected once p1 and p3 are awake again; what is expected during their sleep is
        // derived from it.
        Tags awake;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, {"p0", "p1", "p2", "p3", "p4"}},
        {"disabled and enabled",
         [](auto& s) {
             // Enabling must not wake a sleeper: the component stays out until SetUpdating(true).
             s[1]->SetEnabled(false);
             s[3]->SetEnabled(false);
             s[1]->SetEnabled(true);
             s[3]->SetEnabled(true);
         },
         {"p0", "p1", "p2", "p3", "p4"}},
        {"node deactivated and activated",
         [](auto& s) {
             s[1]->GetNode()->SetActive(false);
             s[1]->GetNode()->SetActive(true);
         },
         {"p0", "p1", "p2", "p3", "p4"}},
        {"parent deactivated and activated",
         [](auto& s) {
             s[3]->GetNode()->Parent()->SetActive(false);
             s[3]->GetNode()->Parent()->SetActive(true);
         },
         {"p0", "p1", "p2", "p3", "p4"}},
        // Compaction moves the sleepers' entries while they are out of the pass.
        {"one ahead of them destroyed", [](auto& s) { Node::Destroy(s[0]->GetNode()->Parent()); },
         {"p1", "p2", "p3", "p4"}},
        {"newcomers added", [](auto&) { Node::Create("late")->AddComponent<Sleeper>()->tag = "p5"; },
         {"p0", "p1", "p2", "p3", "p4", "p5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case's components are destroyed by now, so their pointers have to go before
        // Make adds new ones.
        sleepers.clear();
        Make();
        sleepers[1]->SetUpdating(false);
        sleepers[3]->SetUpdating(false);
        EXPECT_EQ(Frame(), (Tags{"p0", "p2", "p4"}));
        c.whileAsleep(sleepers);
        Tags asleep = c.awake;
        // With a newcomer, for example, p0 to p5 becomes p0, p2, p4, p5.
        std::erase_if(asleep, [](const std::string& t) { return t == "p1" || t == "p3"; });
        EXPECT_EQ(Frame(), asleep) << "out of the pass until woken";
        // Woken in reverse, p3 before p1, so the order below can only come from the order of
        // adding and not from that of waking.
        sleepers[3]->SetUpdating(true);
        sleepers[1]->SetUpdating(true);
        EXPECT_EQ(Frame(), c.awake);
        for (auto& root : GetEngine().Roots()) Node::Destroy(root.get());
        // Destroying waits for the end of a frame, so this step is what empties the engine for the
        // next case.
        StepFrames(1);
    }
}

TEST_F(SleepingUpdates, WakingOrSleepingDuringThePassKeepsTheOrderOfTheRest) {
    using Tags = std::vector<std::string>;
    Make();
    sleepers[1]->SetUpdating(false);
    sleepers[3]->SetUpdating(false);
    // p0 wakes one ahead of it, p2 leaves in its own update, p4 wakes one behind it.
    sleepers[0]->onUpdate = [&] { sleepers[3]->SetUpdating(true); };
    // These actions run again in every later frame; waking one that is already awake changes
    // nothing.
    sleepers[2]->onUpdate = [&] { sleepers[2]->SetUpdating(false); };
    sleepers[4]->onUpdate = [&] { sleepers[1]->SetUpdating(true); };
    EXPECT_EQ(Frame(), (Tags{"p0", "p2", "p3", "p4"})) << "one woken ahead runs this frame";
    EXPECT_EQ(Frame(), (Tags{"p0", "p1", "p3", "p4"})) << "one woken behind runs from the next";
    // Woken while disabled, it waits for its enable.
    sleepers[2]->SetEnabled(false);
    sleepers[2]->SetUpdating(true);
    // Two conditions have to hold for an update: awake and enabled. p2 now has only the first.
    EXPECT_EQ(Frame(), (Tags{"p0", "p1", "p3", "p4"}));
    // Otherwise p2 would send itself out of the pass again in its next update.
    sleepers[2]->onUpdate = nullptr;
    sleepers[2]->SetEnabled(true);
    EXPECT_EQ(Frame(), (Tags{"p0", "p1", "p2", "p3", "p4"}));
}
