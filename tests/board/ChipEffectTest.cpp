/*
 * Plays the visual effects tied to chips and checks where they hang in the node tree, how they are
 * coloured and sorted, and when they disappear. Most tests build level 201, act on a chip or
 * effect, and step frames so that starts, delays and removals can run. The child lookups leave out
 * nodes already marked for destruction, so a replaced effect is not counted beside its successor.
 */
#include <gtest/gtest.h>

#include "board/FieldFixture.h"
#include "board/IEffect.h"
#include "board/SpriteHelper.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

using namespace fieldtest;

namespace {

using ChipEffect = FieldTest;

// Returns the first match among direct children, or null; deeper descendants are not searched.
engine::Node* ChildNamed(engine::Node* parent, const std::string& name) {
    for (engine::Node* child : parent->Children())
        if (child->Name() == name && !child->IsDestroying()) return child;
    return nullptr;
}

int ChildrenNamed(engine::Node* parent, const std::string& name) {
    int n = 0;
    for (engine::Node* child : parent->Children()) n += child->Name() == name && !child->IsDestroying();
    return n;
}

class TestEffect final : public IEffect {
public:
    bool done = false;
    int launched = 0;
    bool IsComplete() override { return done; }
    void Launch() override { ++launched; }
};

}  // namespace

TEST_F(ChipEffect, APlainChipBurstsOnItsCellInItsOwnColour) {
    Build("LevelItem_201");
    session.mask = {ItemColor::Green};
    auto* other = dynamic_cast<SimpleChip*>(field->Add(SimpleChip::kElementId, At(0, 0), ItemColor::Green, HitReason::Unknown));
    ASSERT_NE(other, nullptr);
    // The chip is added as green and stripped of its colour afterwards, which gives the burst no
    // colour to take over.
    other->setColor(ItemColor::Unknown);
    At(1, 4)->Hit(HitReason::Matching, nullptr);
    At(0, 0)->Hit(HitReason::Matching, nullptr);
    StepFrames(2);

    engine::Node* burst = ChildNamed(At(1, 4)->GetNode(), "Effect_OneShot");
    ASSERT_NE(burst, nullptr) << "the effect of row 39 under the chip's cell";
    EXPECT_EQ(burst->LocalPosition(), engine::Vec3::Zero());
    auto* lizi = burst->FindChild("lizi")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(lizi->startColor, engine::ui::Color(1.0f, 73 / 255.0f, 73 / 255.0f, 1.0f)) << "red: 255, 73, 73";

    engine::Node* plain = ChildNamed(At(0, 0)->GetNode(), "Effect_OneShot");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->FindChild("lizi")->GetComponent<engine::ParticleSystem>()->startColor, engine::ui::Color::White())
        << "a chip without a physical colour leaves the effect's own colour";

    // At 60 frames a second, 80 frames are about 1.33 s, just past the effect's 1.25 s.
    StepFrames(80);
    EXPECT_EQ(ChildNamed(At(1, 4)->GetNode(), "Effect_OneShot"), nullptr) << "gone after 1.25 s";
}

TEST_F(ChipEffect, APlainChipConsumedByACombinationShowsNoBurst) {
    Build("LevelItem_201");
    // The reference, unlike a plain pointer, can still be tested after the chip has been
    // destroyed, as the last check does.
    engine::Ref<SimpleChip> chip = ChipAt(1, 4);
    chip->combinating = true;
    At(1, 4)->Hit(HitReason::Matching, nullptr);
    StepFrames(3);
    EXPECT_EQ(ChildNamed(At(1, 4)->GetNode(), "Effect_OneShot"), nullptr);
    EXPECT_TRUE(chip->IsRegistered()) << "still waiting its 0.32 s";
    // The total is now 23 frames, about 0.38 s, which is beyond the 0.32 s wait; the first 3
    // frames were only 0.05 s.
    StepFrames(20);
    EXPECT_FALSE(chip && chip->IsRegistered());
}

TEST_F(ChipEffect, TheBombChainMarkDrawsAboveTheRowOfItsChip) {
    Build("LevelItem_201");
    SimpleChip* chip = ChipAt(1, 4);
    chip->AddBombChainEffect();
    chip->AddBombChainEffect();
    StepFrames(1);
    EXPECT_EQ(ChildrenNamed(chip->GetNode(), "Effect_BombChain"), 1) << "a second mark replaces the first";
    ASSERT_TRUE(chip->isHasBombChainEffect);
    engine::Node* mark = chip->bombChainEffect.Get();
    ASSERT_NE(mark, nullptr);
    // Collects the sorting order of the particle systems under the mark, including inactive ones.
    // It reads them afresh at each call, so the same lambda serves before and after the move.
    auto orders = [&] {
        std::vector<int> out;
        for (auto* p : mark->GetComponentsInChildren<engine::ParticleSystem>(true)) out.push_back(p->sortingOrder);
        return out;
    };
    EXPECT_EQ(orders(), (std::vector<int>{60, 60})) << "row 4: 4 x 10 + 20";

    // The order is row x 10 + 20, so row 1 gives 30. No frame is stepped before the check: setting
    // the chip must update the mark at once.
    At(1, 1)->setChip(chip);
    EXPECT_EQ(orders(), (std::vector<int>{30, 30})) << "follows the chip to row 1";

    chip->ClearBombChainEffect();
    StepFrames(1);
    EXPECT_FALSE(chip->isHasBombChainEffect);
    EXPECT_EQ(ChildrenNamed(chip->GetNode(), "Effect_BombChain"), 0);
}

TEST_F(ChipEffect, AnEffectWithoutAParentPlaysUnderTheBoard) {
    Build("LevelItem_201");
    // This node has no parent, while the other one sits under a holder. The first frame starts the
    // effect and moves the parentless one under the scene folder; an effect that already has a
    // parent stays there.
    auto* loose = engine::Node::Create("Loose")->AddComponent<TestEffect>();
    engine::Node* holder = engine::Node::Create("Holder");
    auto* held = engine::Node::Create("Held", holder)->AddComponent<TestEffect>();
    StepFrames(1);
    EXPECT_EQ(loose->launched, 1);
    EXPECT_TRUE(loose->isStarted);
    EXPECT_EQ(loose->GetNode()->Parent(), field->sceneFolder.Get());
    EXPECT_EQ(held->GetNode()->Parent(), holder);
    // Play on an effect that has already started must not launch it again, so the count stays at
    // 1.
    loose->Play();
    EXPECT_EQ(loose->launched, 1) << "started once";
}

TEST_F(ChipEffect, SpriteHelperShowsTheHintOfTheChipsColourOrTheGivenSprite) {
    Build("LevelItem_201");
    SimpleChip* chip = ChipAt(1, 4);
    // Builds a hint node with a renderer, a colour table and the helper. The renderer begins with
    // a sprite that is in neither the table nor the calls, so an untouched renderer can be
    // recognised.
    auto make = [](engine::Node* parent) {
        engine::Node* node = engine::Node::Create("Hint", parent);
        auto* renderer = node->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = "plain";
        auto* paint = node->AddComponent<SetSpriteColor>();
        paint->sprites = {{ItemColor::Green, "hint_green"}, {ItemColor::Red, "hint_red"}};
        return std::pair{node->AddComponent<SpriteHelper>(), renderer};
    };
    auto [helper, renderer] = make(chip->GetNode()->FindChild("Icon"));
    helper->SetTeture("glow");
    EXPECT_EQ(renderer->sprite, "glow");
    helper->SetTeture("");
    EXPECT_EQ(renderer->sprite, "hint_red") << "the chip is the grandparent";

    // This hint's parent has no chip above it, so the colour lookup finds nothing and must leave
    // the sprite alone.
    auto [loose, looseRenderer] = make(engine::Node::Create("Nothing"));
    loose->SetTeture("");
    EXPECT_EQ(looseRenderer->sprite, "plain") << "nothing coloured above";
}
