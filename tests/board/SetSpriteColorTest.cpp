/*
 * Checks that SetColor passes a colour on to the component beside it on the same node, with action
 * and target deciding what gets written. The first test drives one renderer through a sprite, a
 * colour and a foreign target in turn, so each step starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/RealColors.h"
#include "board/SetSpriteColor.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

using namespace Vexmor::GameCore;

using SpriteColourTest = boardtest::BoardTest;

TEST_F(SpriteColourTest, TheChosenSpriteAndColourReachTheRendererBesideIt) {
    engine::Node* node = engine::Node::Create("Icon");
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "red";
    auto* paint = node->AddComponent<SetSpriteColor>();
    paint->action = SetSpriteColor::Action::ChangeSprite;
    // Blue is left out on purpose: the second SetColor call needs a colour with no entry.
    paint->sprites = {{ItemColor::Red, "red"}, {ItemColor::Green, "green"}};
    paint->SetColor(ItemColor::Green, false);
    EXPECT_EQ(renderer->sprite, "green");
    paint->SetColor(ItemColor::Blue, false);
    EXPECT_EQ(renderer->sprite, "green") << "no sprite for blue keeps the shown one";

    paint->action = SetSpriteColor::Action::ChangeColor;
    paint->SetColor(ItemColor::Blue, true);
    const ColorRGBA blue = RealColors::Get(ItemColor::Blue);
    const engine::ui::Color shown{blue.r, blue.g, blue.b, blue.a};
    EXPECT_EQ(renderer->color, shown);

    // Red is asked for while blue is shown, so a write to the wrong component would change the
    // colour.
    paint->target = SetSpriteColor::Target::Image;
    paint->SetColor(ItemColor::Red, true);
    EXPECT_EQ(renderer->color, shown) << "another target leaves the sprite renderer alone";
}

TEST_F(SpriteColourTest, AParticleTargetStartsInTheColour) {
    engine::Node* node = engine::Node::Create("Sparks");
    auto* particles = node->AddComponent<engine::ParticleSystem>();
    auto* paint = node->AddComponent<SetSpriteColor>();
    paint->target = SetSpriteColor::Target::ParticleSystem;
    paint->SetColor(ItemColor::Purple, true);
    const ColorRGBA purple = RealColors::Get(ItemColor::Purple);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(particles->startColor, (engine::ui::Color{purple.r, purple.g, purple.b, purple.a}));
}
