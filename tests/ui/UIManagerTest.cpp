/*
 * Checks the life of panels under the UI manager: opening, covering, resuming, closing and reuse,
 * together with the dimmer, the layers and the waiting cover. Probe panels write each hook they
 * receive to a shared journal, and TakeJournal() returns and empties it, so each comparison covers
 * only what happened since the last one. Where the moment an animation ends matters, a
 * HeldAnimator takes over and ends it only when the test calls Finish(). Each test of the manager
 * calls BootUI() before it shows a panel, and most first starts need one stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "ui/PanelTestKit.h"
#include "ui/UIModuleEnum.h"

using paneltest::ProbePanel;
using Strings = std::vector<std::string>;

// Both fixtures add nothing to PanelTest; they only sort the tests into two suites.
class BaseUITest : public paneltest::PanelTest {};
class UIManagerTest : public paneltest::PanelTest {};

TEST_F(BaseUITest, HookOrderThroughOpenCoverResumeCloseAndReopen) {
    BootUI();
    paneltest::HeldAnimator animator;
    BaseUI::SetAnimator(&animator);

    ProbePanel* a = Show("A", {1});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TakeJournal(), (Strings{"A.Awake", "A.SetData"})) << "first start comes before the first update";
    StepFrames(1);
    EXPECT_EQ(TakeJournal(), (Strings{"A.Start"}));

    bool opened = false;
    a->OnOpenLister.AddListener(engine::Action([&] { opened = true; }));
    // The opening listener runs when the entry animation ends, not when the panel is shown or
    // started.
    animator.Finish(a);
    EXPECT_TRUE(opened);

    ProbePanel* b = Show("B");
    StepFrames(1);
    // The covered panel is paused during the Show call, while the new one gets its first start a
    // frame later.
    EXPECT_EQ(TakeJournal(), (Strings{"B.Awake", "B.SetData", "A.Pause", "B.Start"}));

    b->Close(false);
    EXPECT_TRUE(b->IsCloseing());
    EXPECT_TRUE(TakeJournal().empty()) << "nothing until the exit animation ends";
    b->OnCloseLister.AddListener(engine::Action([] { paneltest::journal.push_back("B.CloseLister"); }));
    animator.Finish(b);
    // The closing hooks run around the listener: Pause, the listener, then Close. Only after that
    // does the panel below start again, so a listener still finds it paused.
    EXPECT_EQ(TakeJournal(), (Strings{"B.Pause", "B.CloseLister", "B.Close", "A.Start"}));
    EXPECT_FALSE(b->IsCloseing());
    EXPECT_EQ(Manager()->curUI.Get(), a);

    // The pooled instance again: no Awake, OnStart at once.
    EXPECT_EQ(Show("B", {2}), b);
    // Compared with the first opening, B.Start now comes before A.Pause, because an instance that
    // has already started need not wait for a frame.
    EXPECT_EQ(TakeJournal(), (Strings{"B.SetData", "B.Start", "A.Pause"}));
    StepFrames(1);
    EXPECT_TRUE(TakeJournal().empty());

    // The last argument closes without waiting for an exit animation. The callback runs after
    // Close but before the panel below resumes.
    Manager()->CloseUI(b, [] { paneltest::journal.push_back("callback"); }, true);
    EXPECT_EQ(TakeJournal(), (Strings{"B.Pause", "B.Close", "callback", "A.Start"}));

    // The current panel's own path: SetData only.
    EXPECT_EQ(Show("A"), a);
    // Showing the current panel again only hands it new data: it is neither paused nor started a
    // second time.
    EXPECT_EQ(TakeJournal(), (Strings{"A.SetData"}));
    EXPECT_TRUE(animator.Playing(a, true)) << "the enter animation plays again";
}

TEST_F(BaseUITest, ClearClosesNewestFirstResumingEachOnTheWay) {
    struct Case {
        int keep;
        Strings hooks;
        size_t left;
    };
    // A panel uncovered on the way down is started and then paused again before it closes. With
    // keep at 1 the walk ends once A has resumed, so A is not paused.
    const Case cases[] = {
        {0, {"C.Pause", "C.Close", "B.Start", "B.Pause", "B.Close", "A.Start", "A.Pause", "A.Close"}, 0},
        {1, {"C.Pause", "C.Close", "B.Start", "B.Pause", "B.Close", "A.Start"}, 1},
    };
    BootUI();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        ProbePanel* a = Show("A");
        Show("B");
        Show("C");
        // Lets first starts happen, after which the journal is emptied. In the second case the
        // panels come from the pool and log other opening hooks, which must not reach the
        // comparison.
        StepFrames(1);
        TakeJournal();
        Manager()->Clear(c.keep);
        EXPECT_EQ(TakeJournal(), c.hooks);
        ASSERT_EQ(Manager()->UIList.size(), c.left);
        if (c.left) {
            EXPECT_EQ(Manager()->curUI.Get(), a);
            EXPECT_TRUE(mask_->ActiveSelf());
        } else {
            EXPECT_EQ(Manager()->curUI.Get(), nullptr);
            EXPECT_FALSE(mask_->ActiveSelf());
        }
        // Removes the panel that the second case keeps, so that nothing stays open between cases.
        Manager()->Clear(0);
        TakeJournal();
    }
}

TEST_F(UIManagerTest, ClearCompletesACloseStillInItsExitAnimation) {
    BootUI();
    paneltest::HeldAnimator animator;
    BaseUI::SetAnimator(&animator);
    Show("A");
    ProbePanel* b = Show("B");
    StepFrames(1);
    b->Close(false);
    TakeJournal();

    Manager()->Clear(0);
    // B's interrupted close is completed once, and A goes through a full resume and close after
    // it.
    EXPECT_EQ(TakeJournal(), (Strings{"B.Pause", "B.Close", "A.Start", "A.Pause", "A.Close"}));
    EXPECT_TRUE(Manager()->UIList.empty());
    EXPECT_FALSE(b->IsCloseing());
    EXPECT_FALSE(animator.Playing(b, false)) << "its animation was stopped";
}

TEST_F(UIManagerTest, ShowingAPathWhoseCloseHasBegunMakesANewInstance) {
    BootUI();
    paneltest::HeldAnimator animator;
    BaseUI::SetAnimator(&animator);
    Show("A");
    ProbePanel* old = Show("B");
    old->Close(false);

    ProbePanel* fresh = Show("B");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The old instance finishes its exit after the new one is in place. Its late close must remove
    // only itself and must not make A current, which leaves A and the new B in the list.
    animator.Finish(old);
    EXPECT_FALSE(old->IsCloseing());
    EXPECT_EQ(Manager()->UIList.size(), 2u);
    EXPECT_EQ(Manager()->GetUI(Path("B")), fresh);
    EXPECT_EQ(Manager()->curUI.Get(), fresh);
    EXPECT_TRUE(fresh->IsActive());
    EXPECT_TRUE(fresh->GetNode()->ActiveInHierarchy());
}

TEST_F(UIManagerTest, CloseListenerReopeningItsOwnPathEndsWithTheNewPanelCurrent) {
    BootUI();
    Show("A");
    ProbePanel* first = Show("B");
    ProbePanel* second = nullptr;
    // The listener runs while the first instance is still closing, so the path cannot be served by
    // reusing it. When the close continues, it has to notice that a new panel has become current
    // and leave A covered.
    first->OnCloseLister.AddListener(engine::Action([&] { second = Show("B"); }));
    first->Close(false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Manager()->curUI.Get(), second);
    EXPECT_EQ(Manager()->UIList.size(), 2u);
    EXPECT_TRUE(second->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(second->GetNode()->Parent(), common_);
}

TEST_F(UIManagerTest, DimmerStandsDirectlyBeforeTheCurrentMaskedPanel) {
    BootUI();
    ProbePanel* a = Show("A");
    ProbePanel* b = Show("B");
    EXPECT_EQ(mask_->Parent(), common_);
    // Checked by sibling order: later siblings are drawn on top, so the dimmer lies over
    // everything before it and right under B, which is the last child.
    EXPECT_EQ(mask_->SiblingIndex() + 1, b->GetNode()->SiblingIndex());
    EXPECT_EQ(b->GetNode()->SiblingIndex() + 1, static_cast<int>(common_->ChildCount()));

    // A panel without the dimmer leaves it under the covered one; a click closes the current one.
    ProbePanel* bare = Show("NoMask");
    EXPECT_EQ(mask_->SiblingIndex() + 1, b->GetNode()->SiblingIndex());
    // A click on the dimmer goes to the current panel even though the dimmer itself still lies
    // beneath B.
    Manager()->OnCloseBgMask();
    EXPECT_EQ(Manager()->GetUI(Path("NoMask")), nullptr);
    EXPECT_EQ(Manager()->curUI.Get(), b);
    (void)bare;

    Manager()->CloseUI(b, nullptr, true);
    EXPECT_EQ(mask_->SiblingIndex() + 1, a->GetNode()->SiblingIndex()) << "moved back beneath the resumed panel";
    EXPECT_TRUE(mask_->ActiveSelf());

    // This panel lives on the tips layer, so the dimmer has to change its parent as well as its
    // position.
    ProbePanel* tip = Show("Tip");
    EXPECT_EQ(tip->GetNode()->Parent(), tips_);
    EXPECT_EQ(mask_->Parent(), tips_);
}

TEST_F(UIManagerTest, ShowingACoveredPanelAgainKeepsItsPlaceInTheList) {
    BootUI();
    ProbePanel* a = Show("A");
    ProbePanel* b = Show("B");
    StepFrames(1);
    TakeJournal();
    EXPECT_EQ(Show("A", {7}), a);
    EXPECT_EQ(TakeJournal(), (Strings{"A.SetData", "A.Start", "B.Pause"}));
    // UIList keeps the order of opening, with A still in front, while UIStack has A moved to its
    // end as the active panel.
    EXPECT_EQ(Manager()->UIList.front().Get(), a);
    EXPECT_EQ(Manager()->UIStack.back().Get(), a);
    // The arguments arrive as std::any, and the cast throws unless the stored type is exactly int.
    EXPECT_EQ(std::any_cast<int>(a->lastArgs.at(0)), 7);

    // Closing the covered one resumes nothing.
    Manager()->CloseUI(b, nullptr, true);
    // There is no B.Pause, since B was already paused when A came back over it.
    EXPECT_EQ(TakeJournal(), (Strings{"B.Close"}));
    EXPECT_EQ(Manager()->curUI.Get(), a);
}

TEST_F(UIManagerTest, MultiplePanelsGiveInstancesAndTheOlderIsFound) {
    BootUI();
    ProbePanel* first = Show("Multi");
    ProbePanel* second = Show("Multi");
    EXPECT_NE(first, second);
    EXPECT_EQ(Manager()->GetUI(Path("Multi")), first);
    // Closing by path picks the same instance as GetUI, the older one, so the newer is found
    // afterwards.
    Manager()->CloseUI(Path("Multi"), nullptr, true);
    EXPECT_EQ(Manager()->GetUI(Path("Multi")), second);
}

TEST_F(UIManagerTest, PathsWithoutAPanelListNothing) {
    BootUI();
    EXPECT_EQ(Manager()->ShowUI(Path("Bare"), false, {}), nullptr);
    EXPECT_EQ(Manager()->ShowUI(Path("Missing"), false, {}), nullptr);
    EXPECT_TRUE(Manager()->UIList.empty());
    // FAIL() returns from the function around it, which works here because the lambda returns
    // nothing.
    Manager()->CloseUI(Path("Missing"), [] { FAIL() << "no callback for a panel that is not open"; }, true);
}

TEST_F(UIManagerTest, BackGoesToTheCurrentClosablePanelOnly) {
    BootUI();
    EXPECT_FALSE(Manager()->Back());
    ProbePanel* stay = Show("Stay");
    StepFrames(1);
    // The panel is open and current but refuses both ways out, the back key and a click on the
    // dimmer.
    EXPECT_FALSE(Manager()->Back());
    Manager()->OnCloseBgMask();
    EXPECT_EQ(Manager()->curUI.Get(), stay);
    Show("A");
    TakeJournal();
    EXPECT_TRUE(Manager()->Back());
    // The panel hears of the key through Escape before its close begins. The result of Back() says
    // whether a panel took it.
    EXPECT_EQ(TakeJournal(), (Strings{"A.Escape", "A.Pause", "A.Close", "Stay.Start"}));
}

TEST_F(UIManagerTest, TopBarFollowsTheActivePanel) {
    BootUI();
    Show("A");
    Show("NoMask");
    Manager()->CloseUI(Path("NoMask"), nullptr, true);
    // One entry for each activation, including A's resume after the close, which sets the bar back
    // to None.
    EXPECT_EQ(topBar_, (std::vector<TopBarType>{TopBarType::None, TopBarType::Coin | TopBarType::Energy,
                                                TopBarType::None}));
}

TEST_F(UIManagerTest, WaitingCoverCounts) {
    BootUI();
    auto* waiting = Manager()->WaitingObj.Get();
    ASSERT_NE(waiting, nullptr);
    // Two shows need two hides, so the cover stays until the last of the overlapping waits has
    // ended.
    Manager()->showWaiting();
    Manager()->showWaiting();
    Manager()->hideWaiting();
    EXPECT_TRUE(waiting->ActiveSelf());
    Manager()->hideWaiting();
    EXPECT_FALSE(waiting->ActiveSelf());
    // One hide too many takes the count below 0. Simply adding 1 would then give 0, and the next
    // wait would go without its cover.
    Manager()->hideWaiting();
    Manager()->showWaiting();
    EXPECT_EQ(Manager()->showWaitingCount, 1) << "restarts at 1 after going below 0";
}

TEST_F(UIManagerTest, NotchedScreenLowersTheLayersAndRaisesTheDimmer) {
    // The size has to be set before BootUI(), since the layers are laid out from it there.
    GetEngine().SetScreenSize(750, 1624);
    BootUI();
    EXPECT_EQ(Manager()->chainHeight, -55);
    EXPECT_FLOAT_EQ(common_->GetComponent<engine::ui::Rect>()->OffsetMax().y, -55.f);
    Show("A");
    // The dimmer is a child of the lowered layer, so its +55 cancels the layer's -55 and it still
    // reaches the top edge of the screen.
    EXPECT_FLOAT_EQ(mask_->GetComponent<engine::ui::Rect>()->OffsetMax().y, 55.f);
}

TEST(UIModuleEnumTest, PathsAsGiven) {
    // Compares the characters, not the pointers. These strings are the paths panels are loaded by,
    // so changing one would break its panel without a compile error.
    EXPECT_STREQ(UIModuleEnum::UICommonTipWithTitle, "UICommonTipWithTitle");
    EXPECT_STREQ(UIModuleEnum::ExitGame, "Match3Submodule/Export/publicPanel/ExitGame");
    EXPECT_STREQ(UIModuleEnum::UIPersonalStarRaceInvitePanel,
                 "Prefab/UI/PersonalStarRank/UIPersonalStarRaceInvitePanel");
}
