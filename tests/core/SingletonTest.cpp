/*
 * Exercises three singleton bases through node and scene lifetime: one makes its instance on
 * demand and keeps it across scene loads, one only registers a component that was placed by hand,
 * and one goes away with its scene. The awakes counters start at zero in each object, which lets a
 * test tell a fresh instance from a kept one. Frames are stepped after loads and node destruction
 * so that pending work is finished before Inst is asked again.
 */
#include <gtest/gtest.h>

#include "core/Singletons.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

class RunLong final : public D_Singleton<RunLong> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class Placed final : public S_Singleton<Placed> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class Scoped final : public S_Destroy_Singleton<Scoped> {};

}  // namespace

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, RunLongInstanceSurvivesScenesAndIsRemadeAfterDestruction) {
    GetEngine().RegisterScene("A", [] {});
    auto* first = RunLong::Inst();
    EXPECT_EQ(first, RunLong::Inst());
    const std::string& name = first->GetNode()->Name();
    // Searching backwards from position 0 can match only at index 0, so this is a prefix test.
    EXPECT_EQ(name.rfind(kSingletonNodePrefix, 0), 0u) << name;
    EXPECT_NE(name.find("::RunLong"), std::string::npos) << "full type name with namespaces: " << name;
    GetEngine().LoadScene("A");
    StepFrames(1);
    EXPECT_EQ(RunLong::Inst(), first);

    engine::Node::Destroy(first->GetNode());
    StepFrames(1);
    auto* fresh = RunLong::Inst();
    EXPECT_EQ(fresh->awakes, 1);
    EXPECT_TRUE(fresh->GetNode()->Persistent());
}

TEST_F(SingletonTest, PlacedSingletonRegistersOnceAndASecondDestroysItself) {
    EXPECT_EQ(Placed::Inst(), nullptr) << "Inst never creates";
    GetEngine().RegisterScene("Next", [] { engine::Node::Create("second")->AddComponent<Placed>(); });
    auto* first = engine::Node::Create("first")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Inst(), first);
    GetEngine().LoadScene("Next");
    StepFrames(1);
    EXPECT_EQ(Placed::Inst(), first);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(GetEngine().FindRoot("second"), nullptr);
    EXPECT_NE(GetEngine().FindRoot("first"), nullptr);
}

TEST_F(SingletonTest, ScopedSingletonGoesWithItsScene) {
    GetEngine().RegisterScene("S", [] { engine::Node::Create("holder")->AddComponent<Scoped>(); });
    GetEngine().LoadScene("S");
    ASSERT_NE(Scoped::Inst(), nullptr);
    GetEngine().LoadScene("S");
    StepFrames(1);
    ASSERT_NE(Scoped::Inst(), nullptr) << "the new scene's instance registered after the old one left";
    // No frame is stepped here: DestroyInst must clear the registered instance at once.
    Scoped::DestroyInst();
    EXPECT_EQ(Scoped::Inst(), nullptr);
}
