/*
 * Launches the flight of a collected goal and follows it to its landing. The fixture writes a
 * small effect template and an icon into the content folder, boots from them, and builds a bare
 * level screen for the effect to attach to. A launch creates the effect under that screen, locks
 * gravity while it travels, then calls back and releases it. Without a level screen the launch
 * must fail loudly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/ILiveContent.h"
#include "board/ISlotContent.h"
#include "board/RealColors.h"
#include "board/SetSpriteColor.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "pieces/StrikeEffect.h"
#include "screens/LevelStart.h"
#include "screens/UILevelMenu.h"
#include "support/BundleFixture.h"

namespace {

using namespace Vexmor::GameCore;

// The smallest template the flight can use: the effect on the root and one tintable child, which
// the test finds by the name Paint.
const char* kEffect = R"({"root": {"components": [{"type": "CommonCollectionEffect"}],
  "children": [{"name": "Paint", "components": [{"type": "SetSpriteColor"}]}]}})";

// The goals' flight as the game wires it: the common effect under the level screen.
class CollectionFlightTest : public testsupport::BundleTest {
protected:
    void SetUp() override {
        // The bundle list and both content files must be written before Boot, so that they are in
        // place when the game starts loading.
        BundleTest::SetUp();
        WriteBundleList(testsupport::BaseBundleList(
            {"Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect", "Match3Submodule/Export/Texture/public"}));
        WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect/CommonCollectionEffect.tpl",
                     kEffect);
        WriteContent("Export/Match3Submodule/Export/Texture/public/fetureIcon_box.png", TinyPng());
        Boot();
    }
    void TearDown() override {
        // These registries are static and would carry live effects and gravity locks into the next
        // test.
        ILiveContent::all.clear();
        ISlotContent::Clear();
        BundleTest::TearDown();
    }
    UILevelMenu* OpenLevelScreen() {
        auto* start = engine::Node::Create("start")->AddComponent<LevelStart>();
        auto* menu = engine::Node::Create("menu", start->GetNode())->AddComponent<UILevelMenu>();
        start->levelUI = menu;
        return menu;
    }
    CollectionFlight Flight() {
        CollectionFlight flight;
        flight.from = {1, 2, 0};
        flight.iconName = "box";
        flight.target = {4, 6, 0};
        flight.onArrive = [this] {
            ++arrivals_;
            // The position is taken inside the callback because the effect goes back to the pool
            // on arrival, and where its node is later says nothing about the landing.
            if (flying_) landedAt_ = flying_->Position();
        };
        return flight;
    }

    int arrivals_ = 0;
    engine::Ref<engine::Node> flying_;
    engine::Vec3 landedAt_{};
};

TEST_F(CollectionFlightTest, TheEffectStartsOnTheLevelScreenShowsItsIconAndCallsBackWhereItLands) {
    for (bool tinted : {false, true}) {
        UILevelMenu* menu = OpenLevelScreen();
        arrivals_ = 0;
        CollectionFlight flight = Flight();
        if (tinted) flight.tint = ItemColor::Blue;
        flight.Launch();
        auto effects = ILiveContent::GetAll<CommonCollectionEffect>();
        ASSERT_EQ(effects.size(), 1u) << tinted;
        CommonCollectionEffect* effect = effects[0];
        flying_ = effect->GetNode();
        EXPECT_EQ(effect->GetNode()->Parent(), menu->GetNode());
        EXPECT_EQ(effect->GetNode()->Position(), flight.from);
        EXPECT_NE(effect->icon, nullptr);
        const ColorRGBA paint = effect->GetNode()->FindChild("Paint")->GetComponent<SetSpriteColor>()->color;
        const ColorRGBA blue = RealColors::Get(ItemColor::Blue);
        EXPECT_EQ(paint.r == blue.r && paint.g == blue.g && paint.b == blue.b, tinted);

        EXPECT_TRUE(ISlotContent::IsGravityLocked(effect)) << "the board waits while it flies";
        // Two legs of the move animator after a 0.1 s start, then 0.1 s more before the callback.
        StepFrames(20);
        EXPECT_EQ(arrivals_, 0);
        StepFrames(60);
        EXPECT_EQ(arrivals_, 1);
        EXPECT_FALSE(ISlotContent::IsGravityLocked(effect));
        EXPECT_EQ(landedAt_, flight.target);
        EXPECT_TRUE(ILiveContent::GetAll<CommonCollectionEffect>().empty()) << "killed back into the pool once arrived";
        // Destroying the parent removes the LevelStart together with its menu, so the second pass
        // launches onto its own screen and not the old one.
        engine::Node::Destroy(menu->GetNode()->Parent());
        StepFrames(1);
    }
}

TEST_F(CollectionFlightTest, WithoutALevelScreenNothingFliesAndTheCallerIsTold) {
    EXPECT_THROW(Flight().Launch(), std::runtime_error);
    EXPECT_TRUE(log_->Contains("LevelStart 没有初始化，所有逻辑在LevelStart初始化后执行"));
    EXPECT_TRUE(ILiveContent::GetAll<CommonCollectionEffect>().empty());
    // Time passes after the throw to show that no callback was left scheduled.
    StepFrames(40);
    EXPECT_EQ(arrivals_, 0);
}

}  // namespace
