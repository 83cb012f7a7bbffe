/*
 * Checks toast messages, screen transitions and the lookup of reward icons against small templates
 * written by the fixture. ShowMessage and ShowCustomMessage place a TipMessage that rises for a
 * fixed time and then goes back to the cache, and the tests follow it by stepping frames of 1/60
 * s. Transitions are driven through a TransitionManager whose loaded skeleton is kept for later
 * calls. Templates have to be written before BootUI(), which ends the set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "ui/MatchUI_Utils.h"
#include "ui/PanelTestKit.h"
#include "ui/TipMessage.h"
#include "ui/TransitionManager.h"

namespace {

const std::string kBundles = testsupport::BaseBundleList(
    {"Prefab/UI", "Prefab/Framework", "Prefab/Transition", "Match3Submodule/Export/publicPanel",
     "Match3Submodule/Export/Texture/public"});

// Builds a toast template whose root carries the given component and whose label sits at bg/Text.
// The strings are pasted into the JSON unescaped, so quotes or backslashes in them would break it.
std::string Tip(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name + R"(", "root": {"components": [{"type": ")" + type +
           R"("}], "children": [{"name": "bg", "children": [{"name": "Text", "components": [{"type": "Label"}]}]}]}})";
}

class TipMessageTest : public paneltest::PanelTest {
protected:
    // The custom toast uses UnlockTipMessage where the default uses TipMessage, which lets a test
    // tell the two kinds apart. Spin has two animations of 0.5 s each, and Empty has no skeleton,
    // for the failing case.
    void SetUp() override {
        PanelTest::SetUp();
        WriteBundleList(kBundles);
        WriteContent("Export/Prefab/Framework/DefaultTipMessage.tpl", Tip("DefaultTipMessage", "TipMessage"));
        WriteContent("Export/Match3Submodule/Export/publicPanel/CustomMessage.tpl", Tip("CustomMessage", "UnlockTipMessage"));
        WriteContent("Export/Prefab/Transition/Spin.tpl", R"({"name": "Spin", "root": {"children": [{"name": "Skeleton",
            "components": [{"type": "Skeleton", "fields": {"animations": ["in", "out"], "durations": [0.5, 0.5],
            "skins": ["default", "night"], "initialSkinName": "default"}}]}]}})");
        WriteContent("Export/Prefab/Transition/Empty.tpl", R"({"name": "Empty", "root": {}})");
        WriteContent("Export/Match3Submodule/Export/Texture/public/goods_show_ui_public_coins_big.png", TinyPng());
        BootUI();
    }
    std::string Text(TipMessage* tip) { return tip->textMessage->Text(); }
};

using MatchUIUtilsTest = TipMessageTest;

}  // namespace

TEST_F(TipMessageTest, SecondMessageRestartsTheSameToastFromItsOrigin) {
    Manager()->ShowMessage("first");
    TipMessage* tip = Manager()->message.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetNode()->Parent(), tips_);
    // 60 frames are 1 s of the 1.8 s rise, so the toast is well on its way but not finished when
    // the second message comes.
    StepFrames(60);
    EXPECT_GT(tip->GetNode()->LocalPosition().y, 50.f);

    Manager()->ShowMessage("second");
    EXPECT_EQ(Manager()->message.Get(), tip) << "one toast node";
    EXPECT_FLOAT_EQ(tip->GetNode()->LocalPosition().y, 0.f);
    EXPECT_EQ(Text(tip), "second");
    // 100 frames are about 1.67 s, still inside the new rise. Had the first one simply gone on,
    // 160 frames would have passed its end at 108.
    StepFrames(100);
    EXPECT_NE(Manager()->message.Get(), nullptr) << "the restarted rise takes its full 1.8 s";
    StepFrames(10);
    EXPECT_EQ(Manager()->message.Get(), nullptr) << "finished once: given back to the cache";
    // The pointer is still usable after the toast is given back, because the node is kept for
    // reuse. It has left the tips layer and its height is back at 0 for the next message.
    EXPECT_NE(tip->GetNode()->Parent(), tips_);
    EXPECT_FLOAT_EQ(tip->GetNode()->LocalPosition().y, 0.f);
}

TEST_F(TipMessageTest, ResetStopsTheRiseWithoutItsCallback) {
    auto* node = engine::Node::Create("Tip");
    auto* tip = node->AddComponent<TipMessage>();
    int done = 0;
    tip->StartAnim(engine::Action([&] { ++done; }));
    StepFrames(30);
    tip->Reset();
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0.f);
    // 120 frames are 2 s, longer than the whole rise, so a rise that Reset had failed to stop
    // would have moved the node and called back by now.
    StepFrames(120);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0.f);

    // Reset leaves the component usable: a new rise runs its full 150 units and calls back once.
    tip->StartAnim(engine::Action([&] { ++done; }));
    StepFrames(110);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(node->LocalPosition().y, 150.f, 1e-3f);
}

TEST_F(TipMessageTest, AnchoredToastRisesShortFromItsAnchorPlusOffset) {
    auto* anchor = engine::Node::Create("Anchor", tips_);
    anchor->SetLocalPosition({100, 200, 0});
    // The last three numbers are the offset from the anchor. With the anchor at (100, 200) and an
    // offset of (0, 40, 0), the toast starts at (100, 240), read before a frame has moved it.
    Manager()->ShowCustomMessage("Match3Submodule/Export/publicPanel/CustomMessage", "locked", anchor, 0, 40, 0);
    TipMessage* tip = Manager()->customMessage.Get();
    ASSERT_NE(dynamic_cast<UnlockTipMessage*>(tip), nullptr);
    EXPECT_EQ(Text(tip), "locked");
    EXPECT_NEAR(tip->GetNode()->LocalPosition().x, 100.f, 1e-3f);
    EXPECT_NEAR(tip->GetNode()->LocalPosition().y, 240.f, 1e-3f);
    StepFrames(50);
    EXPECT_EQ(Manager()->customMessage.Get(), nullptr) << "70 units in 0.8 s, then given back";
}

TEST_F(TipMessageTest, TransitionReusesItsSkeletonAndCallsBackForItsOwnAnimation) {
    auto* manager = root_->AddComponent<TransitionManager>();
    int calls = 0;
    auto entry = manager->PlayTransition("Spin", "in", engine::Action([&] { ++calls; }), true);
    ASSERT_NE(entry, nullptr);
    engine::Skeleton* skeleton = manager->SkeletonAniDic.begin()->second.Get();
    EXPECT_TRUE(skeleton->GetNode()->ActiveInHierarchy());
    // 31 frames are just over the 0.5 s of the animation, enough for its completion to arrive.
    StepFrames(31);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(skeleton->GetNode()->ActiveSelf()) << "auto-hide";
    EXPECT_TRUE(manager->SkeletonDataDic.empty());

    // The fourth argument decides about hiding: with false the skeleton stays visible after "out"
    // has ended. The last one selects a skin for the reused skeleton.
    auto again = manager->PlayTransition("Spin", "out", nullptr, false, "night");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(manager->SkeletonAniDic.size(), 1u);
    EXPECT_EQ(manager->SkeletonAniDic.begin()->second.Get(), skeleton) << "the loaded skeleton is reused";
    EXPECT_EQ(skeleton->Skin(), "night");
    StepFrames(31);
    EXPECT_TRUE(skeleton->GetNode()->ActiveSelf());
    // Because the skeleton is shared between calls, a subscription left behind would fire again on
    // the next transition and run an old callback.
    EXPECT_EQ(skeleton->State()->Complete.Count(), 0u) << "each completion removes its subscription";

    EXPECT_EQ(manager->PlayTransition("Empty", "in", nullptr, false), nullptr) << "a template without a skeleton";
    EXPECT_EQ(manager->PlayTransition("Spin", "missing", nullptr, false), nullptr);
}

// The fixture is the toast fixture under another name, so these checks get their own suite and
// still find the coin texture from its SetUp.
TEST_F(MatchUIUtilsTest, RewardNamesAndGoodsNumbersGiveTheirIcons) {
    struct Case {
        const char* reward;
        int id;
    };
    // Matching is by exact spelling and case: "coin" gives 1, while "Coin" and the empty string
    // give -1, the answer for an unknown reward.
    const Case cases[] = {{"coin", 1},     {"energy", 2},   {"cash", 3},      {"energy_infinite", 4},
                          {"rocket", 100}, {"bomb", 101},   {"disco", 102},   {"hammer", 200},
                          {"cropper", 201}, {"weight", 202}, {"block_buster", 203}, {"Coin", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(MatchUI_Utils::ParseEmailRewardType(c.reward), c.id) << c.reward;

    auto* utils = MatchUI_Utils::Inst();
    EXPECT_NE(utils->GetGoodsIconSpriteByID(MatchUI_Utils::Item_Coin), nullptr);
    EXPECT_NE(utils->GetSpriteByEmailRewardType("coin"), nullptr);
    EXPECT_EQ(utils->GetSpriteByEmailRewardType("Coin"), nullptr);
    EXPECT_EQ(utils->GetGoodsIconSpriteByID(5), nullptr);
    // Asks for the name only, so no texture needs to exist for it. The icon's name does not
    // resemble the reward's, "block_buster", and cannot be derived from it.
    EXPECT_EQ(utils->GetGoodsIconSpriteName(203), "goods_show_postpositionbomb");
}
