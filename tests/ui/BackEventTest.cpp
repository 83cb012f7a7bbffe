/*
 * Checks how the back key is passed along a priority list of handlers until one reports that it
 * handled it. The first two tests subscribe recording probes and call the manager directly; the
 * last injects a key and lets the real panels answer. The handler list belongs to a singleton
 * shared by the tests, so the fixture empties it after each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Input.h"
#include "ui/BackEventManager.h"
#include "ui/PanelTestKit.h"
#include "ui/UIModuleEnum.h"

using Strings = std::vector<std::string>;

namespace {
// Probes of one test share a calls list, which records the order across them. The name is pushed
// before the throw, so a throwing probe still shows up.
struct Probe {
    Strings* calls;
    std::string name;
    bool answer;
    bool Handle() {
        calls->push_back(name);
        if (name == "throws") throw std::runtime_error("boom");
        return answer;
    }
};
}  // namespace

class BackEventTest : public paneltest::PanelTest {
protected:
    void TearDown() override {
        BackEventManager::Inst()->actionHandlers.clear();
        PanelTest::TearDown();
    }
    // Builds a new handler on each call, yet a later H(p) still matches an earlier one: the
    // manager compares the bound object and method.
    static BackEventManager::Handler H(Probe& p) { return engine::Bind(&p, &Probe::Handle); }
};

TEST_F(BackEventTest, TriesHandlersInAscendingPriorityUntilOneHandles) {
    Boot();
    Strings calls;
    Probe late{&calls, "late", true}, low{&calls, "low", false}, thrower{&calls, "throws", true},
        taker{&calls, "taker", true}, tie{&calls, "tie", true};
    // Subscribed out of order on purpose. Priority 1 runs low, then throws, in subscription order;
    // at priority 2 taker answers true, so tie and late are not reached.
    BackEventManager::Subscribe(H(late), 9, "late");
    BackEventManager::Subscribe(H(taker), 2, "taker");
    BackEventManager::Subscribe(H(low), 1, "low");
    BackEventManager::Subscribe(H(thrower), 1, "throws");
    BackEventManager::Subscribe(H(tie), 2, "tie");
    BackEventManager::Back();
    EXPECT_EQ(calls, (Strings{"low", "throws", "taker"})) << "a throwing handler counts as not handling";
}

TEST_F(BackEventTest, SubscriptionIsByHandlerAndPriority) {
    Boot();
    Strings calls;
    Probe p{&calls, "p", false};
    auto& list = BackEventManager::Inst()->actionHandlers;
    // The same handler at the same priority is kept once, even under another name; a different
    // priority makes a second entry.
    BackEventManager::Subscribe(H(p), 3, "one");
    BackEventManager::Subscribe(H(p), 3, "again");
    EXPECT_EQ(list.size(), 1u);
    BackEventManager::Subscribe(H(p), 4, "other");
    EXPECT_EQ(list.size(), 2u);
    BackEventManager::UnSubscribe(H(p), 5);
    EXPECT_EQ(list.size(), 2u);
    BackEventManager::UnSubscribe(H(p), 3);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "other");
    EXPECT_TRUE(BackEventManager::HasActionItem(H(p)));
    BackEventManager::UnSubscribe(std::string("other"));
    EXPECT_FALSE(BackEventManager::HasActionItem(H(p)));
    // The list is empty by now, so it stays empty if the null handler is refused.
    BackEventManager::Subscribe(BackEventManager::Handler(), 1, "null");
    EXPECT_TRUE(list.empty());
}

TEST_F(BackEventTest, BackKeyClosesTheCurrentPanelFirstAndPromptsExitLast) {
    BootUI();
    BackEventManager::SubscribeStandardHandlers();
    auto& list = BackEventManager::Inst()->actionHandlers;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().name, "CK_UIManager.Back");
    EXPECT_EQ(list.front().priority, 1);
    EXPECT_EQ(list.back().name, "Exit Panel");

    // A lies on top and takes the first key. Stay does not close on the second, which therefore
    // falls through to the exit handler.
    Show("Stay");
    Show("A");
    engine::Input::InjectBackKey();
    StepFrames(2);
    EXPECT_EQ(Manager()->GetUI(Path("A")), nullptr) << "the current panel took the key";
    EXPECT_EQ(Manager()->GetUI(UIModuleEnum::ExitGame), nullptr);

    engine::Input::InjectBackKey();
    StepFrames(2);
    auto* prompt = Manager()->GetUI(UIModuleEnum::ExitGame);
    ASSERT_NE(prompt, nullptr) << "nothing closable: the exit prompt opens";
    EXPECT_EQ(Manager()->curUI.Get(), prompt);

    BackEventManager::UnSubscribeStandardHandlers();
    EXPECT_TRUE(list.empty());
}
