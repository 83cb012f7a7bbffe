/*
 * Checks the pop-up queue against a real UIManager and probe panels. Tests push entries with a
 * priority, start the queue with Pop, then close panels and compare what is current, what remains
 * queued and which hooks reached the journal. Closing a pop-up is what brings up the next, so one
 * Pop call drives a whole run.
 */
#include <gtest/gtest.h>

#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"

using paneltest::ProbePanel;
using Strings = std::vector<std::string>;

class PopStackTest : public paneltest::PanelTest {
protected:
    PopStackManager& Queue() { return *PopStackManager::Inst(); }
    Strings Queued() {
        Strings out;
        for (auto& d : Queue().PopStack) out.push_back(d.UIName + "#" + std::to_string(d.popIndex));
        return out;
    }
};

// Boot without a UI is enough because nothing is shown. The two entries at 330 keep their push
// order although 100 arrives between them.
TEST_F(PopStackTest, QueuesByAscendingPriorityTiesInPushOrder) {
    Boot();
    Queue().Push("first", 330);
    Queue().Push("low", PopPriority::ContinueWinPanel);
    Queue().Push("second", 330);
    Queue().Push("last", PopPriority::UIGainGoodsPanel);
    EXPECT_EQ(Queued(), (Strings{"low#100", "first#330", "second#330", "last#500"}));
}

TEST_F(PopStackTest, ShowsOneAtATimeAndResumesThePanelBelowAtTheEnd) {
    BootUI();
    ProbePanel* home = Show("A");
    StepFrames(1);
    std::vector<BaseUI*> customised;
    auto note = [&](BaseUI* ui) { customised.push_back(ui); };
    // Two in a row share a template: the second still shows.
    Queue().Push(Path("C"), 320, note);
    Queue().Push(Path("B"), 100, note, {5});
    Queue().Push(Path("C"), 310, note);
    // SetUp writes no template of this name. At 400 it sorts last, so it is reached when the third
    // pop-up closes.
    Queue().Push(Path("Missing"), 400);
    // The queue now reads 100, 310, 320, 400: B opens and three entries stay behind.
    Queue().Pop();

    auto* first = Manager()->curUI.Get();
    ASSERT_EQ(first, Manager()->GetUI(Path("B")));
    EXPECT_TRUE(first->IsPop);
    EXPECT_EQ(Queue().CurPopUI.Get(), first);
    EXPECT_EQ(Queue().PopStack.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(dynamic_cast<ProbePanel*>(first)->lastArgs.at(0)), 5);

    // No frame is stepped before the next check, so the following pop-up must open within Close
    // itself.
    first->Close(false);
    auto* second = Manager()->curUI.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_TemplateName, Path("C"));

    second->Close(false);
    auto* third = Manager()->curUI.Get();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_TemplateName, Path("C"));
    EXPECT_TRUE(third->IsActive());
    EXPECT_EQ(customised, (std::vector<BaseUI*>{first, second, third}));
    StepFrames(1);
    // Drops the opening hooks, leaving the last comparison with the closing sequence and A's
    // second Start.
    TakeJournal();

    // The unloadable one is dropped; the panel below comes back.
    third->Close(false);
    EXPECT_TRUE(Queue().PopStack.empty());
    EXPECT_EQ(Queue().CurPopUI.Get(), nullptr);
    EXPECT_EQ(Manager()->curUI.Get(), home);
    EXPECT_EQ(TakeJournal(), (Strings{"C.Pause", "C.Close", "A.Start"}));
}

TEST_F(PopStackTest, ClearRunsThroughTheWholeQueue) {
    BootUI();
    Show("A");
    StepFrames(1);
    for (const char* name : {"B", "C", "NoMask"}) Queue().Push(Path(name), 300);
    Queue().Pop();
    // B is already open here; its own SetData is discarded, so the list below starts with C's.
    TakeJournal();
    Manager()->Clear(0);
    EXPECT_TRUE(Manager()->UIList.empty());
    EXPECT_TRUE(Queue().PopStack.empty());
    Strings seen;
    for (auto& line : TakeJournal())
        if (line.ends_with(".SetData") || line.ends_with(".Close")) seen.push_back(line);
    // Each close listener opens the next pop-up before the closing one's OnClose.
    EXPECT_EQ(seen, (Strings{"C.SetData", "B.Close", "NoMask.SetData", "C.Close", "NoMask.Close", "A.Close"}));
}

TEST_F(PopStackTest, PopOnAnEmptyQueueOnlyForgetsTheTracking) {
    BootUI();
    ProbePanel* a = Show("A");
    // Called by hand to put one entry in the tracking, which Pop must empty without touching the
    // current panel.
    Queue().OnUIShow(a);
    ASSERT_EQ(Queue().uisFromLastPop.size(), 1u);
    Queue().Pop();
    EXPECT_TRUE(Queue().uisFromLastPop.empty());
    EXPECT_EQ(Manager()->curUI.Get(), a);
}
