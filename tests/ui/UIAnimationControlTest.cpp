/*
 * Checks how UIAnimationControl moves panels in and out, with the animation type, style, time and
 * easing taken from fields in each panel's template. The component registers itself as the
 * animator of BaseUI, so Show and Close start its animations without further wiring. Tests step
 * frames of 1/60 s and read the scale or position of the panel's inner "root" node, which is the
 * part that moves. A panel counts as opened or closed only when its animation has ended, and
 * m_AnimationDic is empty once nothing runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "ui/PanelTestKit.h"
#include "ui/UIAnimationControl.h"

using paneltest::ProbePanel;

namespace {

// The fields are inserted as raw JSON members, so the caller supplies valid "key": value pairs.
// The child named "root" is the node the animations act on.
std::string Animated(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "root": {"components": [{"type": "Rect"}, {"type": "ProbePanel", "fields": {)" +
           fields + R"(}}], "children": [{"name": "root"}]}})";
}

class UIAnimationControlTest : public paneltest::PanelTest {
protected:
    // The templates must exist before BootUI(). If the component did not register as the animator,
    // the fatal check here stops the test before its body runs.
    void SetUp() override {
        PanelTest::SetUp();
        WriteContent("Export/Prefab/UI/Slide.tpl",
                     Animated("Slide", R"("m_AnimationType": 2, "m_ShowAnimationStyle": 2, "m_HideAnimationStyle": 3,
                                          "m_EnterTime": 0.3, "m_ExitTime": 0.2)"));
        WriteContent("Export/Prefab/UI/StillCustom.tpl", Animated("StillCustom", R"("m_AnimationType": 2)"));
        WriteContent("Export/Prefab/UI/StillNone.tpl", Animated("StillNone", R"("m_AnimationType": 0)"));
        WriteContent("Export/Prefab/UI/Quad.tpl", Animated("Quad", R"("m_AnimationType": 2, "m_ShowAnimationStyle": 1,
                                          "m_EnterTime": 1, "m_EnterEaseType": 4)"));
        // The curve is three keys of four numbers, each beginning with time and value: (0, 0),
        // (0.5, 1) and (1, 1). It climbs to 1 by half time and stays there.
        WriteContent("Export/Prefab/UI/Curved.tpl", Animated("Curved", R"("m_AnimationType": 2, "m_ShowAnimationStyle": 1,
                                          "m_EnterTime": 1, "m_EaseType": 1, "m_EnterEaseType": 5,
                                          "m_EnterCurve": [0, 0, 0, 0, 0.5, 1, 0, 0, 1, 1, 0, 0])"));
        WriteContent("Export/Prefab/UI/NoCurve.tpl", Animated("NoCurve", R"("m_AnimationType": 2, "m_ShowAnimationStyle": 1,
                                          "m_EnterTime": 1, "m_EaseType": 1, "m_EnterEaseType": 5)"));
        BootUI();
        control_ = root_->AddComponent<UIAnimationControl>();
        ASSERT_EQ(BaseUI::Animator(), control_);
    }
    engine::Node* Root(BaseUI* panel) { return panel->m_root.Get(); }
    UIAnimationControl* control_ = nullptr;
};

}  // namespace

TEST_F(UIAnimationControlTest, DefaultScalesInWithOvershootAndOutWithBackIn) {
    ProbePanel* a = Show("A");
    bool opened = false;
    a->OnOpenLister.AddListener(engine::Action([&] { opened = true; }));
    EXPECT_EQ(Root(a)->LocalScale().x, 0.f);
    float highest = 0;
    // 29 frames are about 0.483 s, just short of the 0.5 s entry. The peak is collected on each
    // frame because the overshoot has gone again by the end.
    for (int i = 0; i < 29; ++i) {
        StepFrames(1);
        highest = std::max(highest, Root(a)->LocalScale().x);
    }
    EXPECT_FALSE(opened) << "still entering just before 0.5 s";
    EXPECT_GT(highest, 1.05f) << "back-out overshoots";
    StepFrames(2);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(Root(a)->LocalScale().x, 1.f);

    // Empties the journal of the opening hooks, so that the comparison below sees only those of
    // the close.
    TakeJournal();
    a->Close(false);
    highest = 0;
    for (int i = 0; i < 10; ++i) {
        StepFrames(1);
        highest = std::max(highest, Root(a)->LocalScale().x);
    }
    EXPECT_GT(highest, 1.f) << "back-in first swings past its start";
    EXPECT_TRUE(a->IsCloseing());
    StepFrames(22);
    EXPECT_FALSE(a->IsCloseing());
    // 32 frames have passed since Close, more than the exit needs, and the hooks ran once each in
    // this order.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Pause", "A.Close"}));
    EXPECT_TRUE(control_->m_AnimationDic.empty());
}

TEST_F(UIAnimationControlTest, CustomMovesEnterFromOneSideAndLeaveToTheOther) {
    const float w = 720;
    ProbePanel* p = Show("Slide");
    engine::Node* root = Root(p);
    // The distance is one and a half widths: 1.5 * 720 = 1080, so the panel travels from -1080 to
    // 0 and later leaves to +1080.
    EXPECT_FLOAT_EQ(root->LocalPosition().x, -1.5f * w);
    // 19 frames are one more than the 18 of the 0.3 s entry. The 0.2 s exit takes 12 frames, so it
    // is under way after 6 and over after 13.
    StepFrames(19);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.f);

    p->Close(false);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.f) << "the exit starts at the origin";
    StepFrames(6);
    EXPECT_GT(root->LocalPosition().x, 0.f);
    EXPECT_TRUE(p->IsCloseing());
    StepFrames(7);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 1.5f * w);
    EXPECT_FALSE(p->IsCloseing());
}

// Custom type without styles and type 0 behave alike. No frame is stepped, so Close(false) must
// have run both closing hooks before returning.
TEST_F(UIAnimationControlTest, NoAnimationCompletesInsideTheCall) {
    for (const char* name : {"StillCustom", "StillNone"}) {
        SCOPED_TRACE(name);
        ProbePanel* p = Show(name);
        EXPECT_TRUE(control_->m_AnimationDic.empty());
        TakeJournal();
        p->Close(false);
        EXPECT_EQ(TakeJournal(), (std::vector<std::string>{std::string(name) + ".Pause", std::string(name) + ".Close"}));
    }
}

TEST_F(UIAnimationControlTest, CloseDuringEnterDropsTheOpeningAndRunsOnlyTheExit) {
    ProbePanel* a = Show("A");
    bool opened = false;
    a->OnOpenLister.AddListener(engine::Action([&] { opened = true; }));
    // 12 frames are 0.2 s, well inside the entry.
    StepFrames(12);
    EXPECT_LT(Root(a)->LocalScale().x, 1.1f);
    a->Close(false);
    // The exit does not pick up from the current scale but jumps to 1, its own starting value.
    EXPECT_FLOAT_EQ(Root(a)->LocalScale().x, 1.f) << "the exit's first step";
    StepFrames(40);
    // Listeners for opening are never called for an entry that was cut short, even after 40 more
    // frames.
    EXPECT_FALSE(opened);
    EXPECT_FALSE(a->IsCloseing());
    EXPECT_EQ(Manager()->UIList.size(), 0u);
}

TEST_F(UIAnimationControlTest, EasingComesFromTheNamedEaseOrTheCurve) {
    struct Case {
        const char* name;
        float atHalf;
    };
    // In-quad gives 0.25 at half time; the curve reaches 1 at half time; a missing curve stays linear.
    const Case cases[] = {{"Quad", 0.25f}, {"Curved", 1.f}, {"NoCurve", 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePanel* p = Show(c.name);
        StepFrames(31);
        // 31 frames are about 0.517 of the 1 s entry, where in-quad gives 0.267 and linear 0.517.
        // The tolerance of 0.04 takes in this small step past the half and still keeps the three
        // results apart.
        EXPECT_NEAR(Root(p)->LocalScale().x, c.atHalf, 0.04f);
        // Closes at once, without an exit animation, so that the next case does not start with
        // this panel still open.
        Manager()->CloseUI(p, nullptr, true);
    }
}
