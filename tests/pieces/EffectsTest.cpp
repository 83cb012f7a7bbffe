/*
 * Checks the visual effects on bare nodes, with time advanced by hand. StepFrames takes a number
 * of frames and the seconds per frame, so each timed test steps to just before and just after a
 * limit. The cases cover pooled one-shot effects, layers, the camera shake, line effects and the
 * bombs that hand their sides to them, the mix animation and a drifting object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "assets/Res.h"
#include "board/EffectManager.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "pieces/BombChips.h"
#include "pieces/ChipMixes.h"
#include "pieces/PieceFixture.h"
#include "pieces/SmallEffects.h"

namespace piecetest {
namespace {

using EffectsTest = PieceTest;

// A host for routines the tests start.
class Host final : public engine::Component {};

TEST_F(EffectsTest, AnEffectWithATimeStopsCallsBackAndGoesBackToThePool) {
    int calls = 0;
    engine::Node* seen = nullptr;
    engine::Node* effect = EffectManager::ShowFightOnceEffect(
        "Effect_Bomb", 0.3f, "unused", true, [&](engine::Node* n) { ++calls, seen = n; }, -1, true);
    ASSERT_NE(effect, nullptr);
    auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    EXPECT_TRUE(particles->isPlaying());
    engine::Node* other =
        EffectManager::ShowFightOnceEffect("Effect_Bomb", 0.3f, "", true, nullptr, -1, true);
    EXPECT_NE(other, effect) << "two at once are two objects";
    // 25 frames of 0.01 s make 0.25 s, still short of the 0.3 s asked for. The 10 that follow
    // bring it to 0.35 s, past the end.
    StepFrames(25, 0.01);
    EXPECT_EQ(calls, 0);
    StepFrames(10, 0.01);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, effect);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(Framework::Asset::Res::IsInPool(effect));
    // Both effects have run out by now, so either of the two nodes may be handed back.
    engine::Node* again =
        EffectManager::ShowFightOnceEffect("Effect_Bomb", 0.3f, "", true, nullptr, -1, true);
    EXPECT_TRUE(again == effect || again == other) << "shown again from the pool";
}

TEST_F(EffectsTest, WithoutATimeTheCallerOwnsTheEffectAndAMissingOneIsNone) {
    engine::Node* owned = EffectManager::ShowFightOnceEffect("Effect_Bomb", 0, "", true, nullptr, 4, true);
    ASSERT_NE(owned, nullptr);
    // With a time of 0 no EffectContet is attached, and the effect is still out of the pool after
    // 100 * 0.05 = 5 s.
    EXPECT_EQ(owned->GetComponent<EffectContet>(), nullptr);
    EXPECT_EQ(owned->Layer(), 4);
    StepFrames(100, 0.05);
    EXPECT_FALSE(Framework::Asset::Res::IsInPool(owned));
    EXPECT_EQ(EffectManager::ShowFightOnceEffect("Effect_Nothing", 1, "", true, nullptr, -1, true), nullptr);
}

TEST_F(EffectsTest, SetLayerReachesInactiveChildren) {
    engine::Node* root = engine::Node::Create("root");
    engine::Node* hidden = engine::Node::Create("hidden", root);
    engine::Node* deep = engine::Node::Create("deep", hidden);
    // This makes the node below it inactive in the scene as well, so a walk over active nodes
    // alone would miss both.
    hidden->SetActive(false);
    EffectManager::SetLayer(root, 7);
    EXPECT_EQ(root->Layer(), 7);
    EXPECT_EQ(deep->Layer(), 7);
    engine::Node::Destroy(root);
}

TEST_F(EffectsTest, TheBigShakeLastsAFifthOfASecondAndPutsTheTargetBack) {
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    engine::Node* camera = engine::Node::Create("camera");
    // A position away from the origin, so that a shake which ended at zero instead of the saved
    // position would fail.
    camera->SetLocalPosition({1.5f, -2, -10});
    auto shake = host->StartRoutine(ShakeAnimator::ShakeObject(camera, 1, 0.12f, 5));
    StepFrames(1, 0.02);
    EXPECT_NE(camera->LocalPosition(), (engine::Vec3{1.5f, -2, -10}));
    const engine::Vec3 d = camera->LocalPosition() - engine::Vec3{1.5f, -2, -10};
    // The offset may not exceed the strength of 0.12; the small extra allows for float rounding.
    EXPECT_LE(d.Length(), 0.12f + 1e-5f);
    // Nine frames of 0.02 s in all make 0.18 s, before the end at 0.2 s. The next two reach 0.22
    // s.
    StepFrames(8, 0.02);
    EXPECT_FALSE(shake.Done());
    StepFrames(2, 0.02);
    EXPECT_TRUE(shake.Done()) << "1 / 5 = 0.2 s";
    EXPECT_EQ(camera->LocalPosition(), (engine::Vec3{1.5f, -2, -10}));
}

TEST_F(EffectsTest, ALineEffectShowsOneLinePerSide) {
    auto* line = engine::Node::Create("line")->AddComponent<LineExplosionEffect>();
    engine::Node* effector = engine::Node::Create("effector", line->GetNode());
    effector->SetActive(false);
    // An empty list must leave the children alone, and it must work while no effector is assigned
    // yet.
    line->SetSides({});
    EXPECT_EQ(line->GetNode()->ChildCount(), 1u);
    line->effector = effector;
    line->SetSides({Side::Top, Side::Left, Side::Bottom});
    // Three and not four: the inactive effector must not be left over beside three copies of
    // itself.
    ASSERT_EQ(line->GetNode()->ChildCount(), 3u);
    // Degrees about z, in the order the sides were passed: Top, Left, Bottom.
    const float angles[] = {90, 180, 270};
    for (size_t i = 0; i < 3; ++i) {
        engine::Node* each = line->GetNode()->Child(i);
        EXPECT_TRUE(each->ActiveSelf());
        EXPECT_FLOAT_EQ(each->LocalEulerAngles().z, angles[i]);
    }
}

TEST_F(EffectsTest, TheLineBombAndTheCrossMixHandTheirSidesToALineEffect) {
    // Takes any owner with OnCreateDestroyingEffect, so the bomb and the mix go through the same
    // steps. Each call builds a new line, and only active children are counted, in child order.
    auto lineAngles = [](auto* owner) {
        auto* line = engine::Node::Create("line")->AddComponent<LineExplosionEffect>();
        engine::Node* effector = engine::Node::Create("effector", line->GetNode());
        effector->SetActive(false);
        line->effector = effector;
        owner->OnCreateDestroyingEffect(line);
        std::vector<float> angles;
        for (engine::Node* each : line->GetNode()->Children())
            if (each->ActiveSelf()) angles.push_back(each->LocalEulerAngles().z);
        return angles;
    };
    auto* bomb = engine::Node::Create("bomb")->AddComponent<CrossGrayBomb>();
    // The other two sides are left at their defaults, and the expected angles show that these add
    // no line.
    bomb->top = bomb->bottom = true;
    EXPECT_EQ(lineAngles(bomb), (std::vector<float>{90, 270}));
    auto* mix = engine::Node::Create("mix")->AddComponent<CrossExplosionMix>();
    mix->top = mix->right = mix->bottom = mix->left = true;
    EXPECT_EQ(lineAngles(mix), (std::vector<float>{90, 0, 270, 180})) << "Top, Right, Bottom, Left";
}

TEST_F(EffectsTest, TheMixAnimationEffectHasNothingToPlayAndGoesAtOnce) {
    auto* effect = engine::Node::Create("mixAnimation")->AddComponent<MixAnimationEffect>();
    // Registered by hand because the node is built directly here, and the check below asks whether
    // it is still registered.
    ILiveContent::Add(effect);
    // The effect may be destroyed during the step, so it is reached through a Ref that can be
    // tested first and not through the raw pointer.
    engine::Ref<MixAnimationEffect> alive(effect);
    effect->Play();
    StepFrames(1, 0.01);
    EXPECT_TRUE(!alive || !alive->IsRegistered()) << "complete at once, so its own timer killed it";
}

TEST_F(EffectsTest, ADriftingObjectSwingsSevenUnitsEitherSide) {
    engine::Node* node = engine::Node::Create("cloud");
    node->SetLocalPosition({2, 3, 0});
    node->AddComponent<Comp_Move>();
    // Start values beyond any real offset, so that the first frame replaces both.
    float low = 1e9f;
    float high = -1e9f;
    // 800 frames of 0.01 s give 8 s, in which both ends of the swing must be reached. Offsets are
    // taken from the starting x of 2, so x itself runs from about -5 to 9.
    for (int i = 0; i < 800; ++i) {
        StepFrames(1, 0.01);
        low = std::min(low, node->LocalPosition().x - 2);
        high = std::max(high, node->LocalPosition().x - 2);
        EXPECT_EQ(node->LocalPosition().y, 3);
    }
    // The position is sampled once per frame and can miss the exact turning point, hence the
    // tolerance.
    EXPECT_NEAR(high, 7, 0.06);
    EXPECT_NEAR(low, -7, 0.06);
}

}  // namespace
}  // namespace piecetest
