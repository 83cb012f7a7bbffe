/*
 * Drives the loading captions, the busy cover, the loading tip, the turning circle and the fade
 * image on hand-built node trees. The tests step frames and then look at active flags, scale,
 * rotation and colour. Child nodes carry the names the components look for, so those names must
 * match the components' code.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/anim/Skeleton.h"
#include "support/EngineFixture.h"
#include "ui/LanguageTool.h"
#include "ui/LoadingIndicators.h"

namespace {

using LoadingIndicatorsTest = testsupport::EngineTest;

engine::Node* Child(engine::Node* parent, const char* name) { return engine::Node::Create(name, parent); }

}  // namespace

TEST_F(LoadingIndicatorsTest, CaptionFollowsTheLanguage) {
    struct Case {
        LanguageTool::LangType lang;
        bool chinese;
    };
    // SetLangType ignores NONE, so that case has to come before CHN; afterwards the language would
    // simply stay Chinese.
    const Case cases[] = {{LanguageTool::LangType::NONE, false},
                          {LanguageTool::LangType::EN, false},
                          {LanguageTool::LangType::CHN, true}};
    for (const auto& c : cases) {
        LanguageTool::SetLangType(c.lang);
        auto* node = engine::Node::Create("Loading");
        // Kept inactive while it is put together, so the component comes alive with both captions
        // in place.
        node->SetActive(false);
        auto* cn = Child(node, "Text_CN");
        auto* en = Child(node, "Text_EN");
        node->AddComponent<LoadingComponent>();
        node->SetActive(true);
        StepFrames(1);
        EXPECT_EQ(cn->ActiveSelf(), c.chinese);
        EXPECT_EQ(en->ActiveSelf(), !c.chinese);
    }
}

TEST_F(LoadingIndicatorsTest, BusyCoverStaysWhileAnyRequestIsOpen) {
    auto* parent = engine::Node::Create("Canvas");
    auto* busy = Child(parent, "Busy");
    // Gives the cover a later sibling. It starts at index 0, so index 1 proves that AddRef moved
    // it last, where it is drawn on top.
    Child(parent, "Other");
    LoadingTipManager::Initialize(busy, nullptr);
    EXPECT_FALSE(busy->ActiveSelf());

    LoadingTipManager::AddRef();
    EXPECT_TRUE(busy->ActiveSelf());
    EXPECT_EQ(busy->SiblingIndex(), 1) << "moved on top";
    // The count goes 1, 2, 1, and the cover stays; at 0 it hides. One release too many must leave
    // the count at 0, or the next AddRef would not bring the cover back.
    LoadingTipManager::AddRef();
    LoadingTipManager::ReleaseRef();
    EXPECT_TRUE(busy->ActiveSelf());
    LoadingTipManager::ReleaseRef();
    EXPECT_FALSE(busy->ActiveSelf());
    LoadingTipManager::ReleaseRef();
    EXPECT_EQ(LoadingTipManager::refCount, 0);
}

TEST_F(LoadingIndicatorsTest, LoadingTipShowsHidesAndPlaysBesideItsView) {
    auto* holder = engine::Node::Create("Holder");
    auto* tipNode = Child(holder, "Tip");
    tipNode->SetActive(false);
    auto* loading = Child(tipNode, "Loading");
    auto* text = Child(tipNode, "LoadingText");
    auto* tip = tipNode->AddComponent<LoadingTip>();
    tipNode->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(text->ActiveSelf()) << "the caption starts hidden";

    // Hidden by hand so the next check can tell that ShowLoading(false) leaves this node alone.
    loading->SetActive(false);
    tip->ShowLoading(false);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf()) << "only the caption";

    tip->ShowLoading(true);
    EXPECT_TRUE(loading->ActiveSelf());
    // The node opens from scale 0 and has reached full size after the 31 frames below.
    EXPECT_EQ(loading->LocalScale().x, 0.f);
    StepFrames(31);
    EXPECT_FLOAT_EQ(loading->LocalScale().x, 1.f);
    tip->HideLoading();
    EXPECT_FALSE(text->ActiveSelf());
    // The caption hides at once, but the Loading node goes later, so frames have to pass before
    // its check.
    StepFrames(31);
    EXPECT_FALSE(loading->ActiveSelf());

    // No view beside the tip: logged, and the tip's parent hides.
    tip->PlayAnim("Win");
    EXPECT_TRUE(log_->Contains("LoadingTip play Anim: Win"));
    EXPECT_TRUE(log_->ContainsSubstring("LoadingTip Exception ::>>>Win"));
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(LoadingIndicatorsTest, PlayAnimStartsTheViewsTrackWithoutLooping) {
    auto* holder = engine::Node::Create("Holder");
    // The view is not handed to the tip: PlayAnim("Win") has to find it by name under the
    // Container beside it.
    auto* view = Child(Child(holder, "Container"), "SkeletonView_WinCur");
    view->SetActive(false);
    auto* skeleton = view->AddComponent<engine::Skeleton>();
    // Names and durations belong together by index, so both lists need the same length.
    skeleton->animations = {"Win"};
    skeleton->durations = {1};
    view->SetActive(true);
    auto* tip = Child(holder, "Tip")->AddComponent<LoadingTip>();
    tip->PlayAnim("Win");
    ASSERT_NE(skeleton->State()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->State()->GetCurrent(0)->animationName, "Win");
    EXPECT_FALSE(skeleton->State()->GetCurrent(0)->loop);
    EXPECT_TRUE(holder->ActiveSelf());
}

TEST_F(LoadingIndicatorsTest, TurningCircleTurnsFiveDegreesClockwiseEachFrame) {
    auto* node = engine::Node::Create("Circle");
    node->AddComponent<TurningCircleComp>();
    // Three frames at -5 degrees each make -15; a negative z turns clockwise.
    StepFrames(3);
    EXPECT_FLOAT_EQ(node->LocalEulerAngles().z, -15.f);
}

TEST_F(LoadingIndicatorsTest, FadeImageGoesOpaqueBlackThenFadesCircularIn) {
    auto* node = engine::Node::Create("UILoading");
    node->SetActive(false);
    auto* img = Child(node, "Fade")->AddComponent<engine::ui::Image>();
    auto* panel = node->AddComponent<UILoading>();
    panel->FadeImg = engine::Ref<engine::ui::Image>(img);
    node->SetActive(true);
    panel->Reset();
    EXPECT_EQ(img->GetColor(), (engine::ui::Color{0, 0, 0, 1}));
    bool done = false;
    // Alpha follows the square root of 1 - t * t. Halfway, at t = 0.5, that is about 0.87, above
    // the 0.8 checked below, whereas a linear fade would be at 0.5. The 61 frames in all run past
    // the end, so the callback has fired.
    panel->FadeIn(1, 0, engine::Action([&] { done = true; }));
    StepFrames(30);
    EXPECT_GT(img->GetColor().a, 0.8f) << "circular-in starts slowly";
    StepFrames(31);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.f);
}
