/*
 * Builds the debug overlay from bare nodes and drives it with button presses and simulated frames.
 * DebugUiController shows or hides the overlay by GameConfig's DebugEnable and toggles the panel,
 * DebugView opens the option list after quick presses, and FPSComponet writes the frame rate into
 * a label. DebugEnable has to be set before MakeOverlay, since the tests expect the right
 * visibility as soon as it returns, with no frame stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "home/DebugView.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::Label;

namespace {

class DebugViewTest : public testsupport::EngineTest {
protected:
    // The overlay as the template lays it out.
    Node* MakeOverlay() {
        // The names and nesting matter: they form the paths the tests look up, such as
        // "DebugPanel/Scroll View/Viewport/Content".
        Node* root = Node::Create("Overlay");
        Node* open = Node::Create("openDebugButton", root);
        open->AddComponent<Button>();
        Node::Create("Text", open)->AddComponent<Label>();
        Node* panel = Node::Create("DebugPanel", root);
        Node::Create("TextFPS", panel)->AddComponent<Label>();
        Node::Create("InputField1", panel)->AddComponent<InputField>();
        Node::Create("InputField2", panel)->AddComponent<InputField>();
        Node::Create("SwitchBtn", panel)->AddComponent<Button>();
        Node* list = Node::Create("Scroll View", panel);
        Node::Create("CloseButton", list)->AddComponent<Button>();
        Node::Create("Content", Node::Create("Viewport", list));
        // Both scripts are added after the whole tree, so the nodes, buttons and labels they work
        // on already exist.
        view = panel->AddComponent<DebugView>();
        controller = root->AddComponent<DebugUiController>();
        return root;
    }
    Label* OpenLabel(Node* root) { return root->Find("openDebugButton/Text")->GetComponent<Label>(); }

    // Both stay null until MakeOverlay has run.
    DebugView* view = nullptr;
    DebugUiController* controller = nullptr;
};

}  // namespace

TEST_F(DebugViewTest, WithoutTheDebugSwitchTheOverlayHidesItself) {
    GameConfig::Inst()->DebugEnable = false;
    Node* root = MakeOverlay();
    EXPECT_FALSE(root->Find("openDebugButton")->ActiveSelf());
    EXPECT_FALSE(root->Find("DebugPanel")->ActiveSelf());
    // Invoke is called straight on the hidden button, so this checks that its press has no effect,
    // not merely that it cannot be seen.
    root->Find("openDebugButton")->GetComponent<Button>()->Invoke();
    EXPECT_FALSE(root->Find("DebugPanel")->ActiveSelf()) << "the button opens nothing";
}

TEST_F(DebugViewTest, WithTheSwitchTheButtonTogglesThePanelAndItsLabel) {
    GameConfig::Inst()->DebugEnable = true;
    Node* root = MakeOverlay();
    Node* panel = root->Find("DebugPanel");
    ASSERT_TRUE(root->Find("openDebugButton")->ActiveSelf());
    // Built with no actions: the list is empty and only the switch and the frame rate show.
    EXPECT_TRUE(root->Find("DebugPanel/Scroll View/Viewport/Content")->Children().empty());
    EXPECT_FALSE(root->Find("DebugPanel/InputField1")->ActiveSelf());
    EXPECT_FALSE(root->Find("DebugPanel/Scroll View")->ActiveSelf());
    EXPECT_TRUE(root->Find("DebugPanel/SwitchBtn")->ActiveSelf());
    // MakeOverlay adds just a Label to this node, so finding the counter here shows that the
    // overlay's own scripts attached it.
    EXPECT_NE(root->Find("DebugPanel/TextFPS")->GetComponent<FPSComponet>(), nullptr);

    auto* button = root->Find("openDebugButton")->GetComponent<Button>();
    // The panel starts open, so the first press closes it. The label names what the next press
    // will do: "Debug" while closed, "Hide" while open.
    button->Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(OpenLabel(root)->Text(), "Debug");
    button->Invoke();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(OpenLabel(root)->Text(), "Hide");
}

TEST_F(DebugViewTest, ThreeQuickPressesOpenTheListAndCloseHidesIt) {
    GameConfig::Inst()->DebugEnable = true;
    Node* root = MakeOverlay();
    auto* press = root->Find("DebugPanel/SwitchBtn")->GetComponent<Button>();
    // Seconds before each press, and whether the list is open after it.
    const std::vector<std::pair<double, bool>> presses = {{0.2, false}, {0.2, false}, {0.7, false},
                                                          {0.3, false}, {0.4, true}};
    // Presses 1 and 2 come close together, but the 0.7 s pause keeps press 3 from completing them.
    // The run starts over there: press 3 counts as the first, press 4 as the second and press 5 as
    // the third, which opens the list.
    for (size_t i = 0; i < presses.size(); ++i) {
        // One long frame stands for the whole wait before the press.
        StepFrames(1, presses[i].first);
        press->Invoke();
        EXPECT_EQ(view->_show, presses[i].second) << "press " << i + 1;
    }
    EXPECT_TRUE(root->Find("DebugPanel/InputField2")->ActiveSelf());
    EXPECT_EQ(view->_tapCount, 0) << "more presses count again";

    root->Find("DebugPanel/Scroll View/CloseButton")->GetComponent<Button>()->Invoke();
    EXPECT_FALSE(view->_show);
    EXPECT_FALSE(root->Find("DebugPanel/Scroll View")->ActiveSelf());
}

TEST_F(DebugViewTest, TheFirstFrameRateCoversTheTimeSinceStartUp) {
    StepFrames(90);  // 1.5 s before the counter exists
    Node* node = Node::Create("TextFPS");
    auto* label = node->AddComponent<Label>();
    node->AddComponent<FPSComponet>();
    // With no earlier reading to measure from, the first one reaches back to start-up: 1 frame /
    // about 1.5 s is about 0.67, shown as "1".
    StepFrames(1);
    EXPECT_EQ(label->Text(), "1") << "one frame over the 1.5 s since start-up, rounded";
    // 31 frames at 1/60 s are just over half a second, enough for the next reading, which covers
    // ordinary frames alone and gives 60.
    StepFrames(31);
    EXPECT_EQ(label->Text(), "60");
}
