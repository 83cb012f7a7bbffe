/*
 * Checks three small demo panels without a running level: a top bar with progress and time, a
 * resource holder that copies a template node, and a guide panel run on the tutorial overlay's
 * template. Each test builds its own nodes, so they share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/DemoPanels.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::ui::Label;

class DemoPanelsTest : public testsupport::EngineTest {};

TEST_F(DemoPanelsTest, TheTimedTopBarShowsProgressAndTime) {
    // The child nodes exist before the component is added, because the bar finds its labels
    // itself; the test never assigns them.
    Node* root = Node::Create("UITopBarShoot");
    Node::Create("progress", Node::Create("Target", root))->AddComponent<Label>();
    Node* time = Node::Create("Time", root);
    Node::Create("Count", time)->AddComponent<Label>();
    auto* bar = root->AddComponent<UITopBarShoot>();
    bar->setProgress(3, 10);
    EXPECT_EQ(bar->TargetProgress->Text(), "3/10");
    // Negative time is shown as zero, and hours appear once there are any: 75 is 1 * 60 + 15, and
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
             {-5, "00:00"}, {0, "00:00"}, {75, "01:15"}, {3725, "01:02:05"}}) {
        bar->setTime(seconds);
        EXPECT_EQ(bar->TimeText->Text(), shown) << seconds;
    }
}

TEST_F(DemoPanelsTest, TestResHandsOutCopiesOfItsTemplate) {
    Node* holder = Node::Create("TestRes");
    auto* res = holder->AddComponent<TestRes>();
    EXPECT_EQ(res->GetObject("any"), nullptr) << "no template set";
    Node* source = Node::Create("TestUI");
    Node::Create("child", source);
    res->TestUI = engine::Ref<Node>(source);
    Node* copy = res->GetObject("ignored");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_NE(copy->FindChild("child"), nullptr);
    res->DestroyObject(copy);
    // Destruction gets a frame to finish before the template is checked.
    StepFrames(1);
    EXPECT_NE(source->FindChild("child"), nullptr) << "the template stays";
}

TEST_F(DemoPanelsTest, TheGuideTestPanelShowsItsFixedStepInsteadOfATutorialRow) {
    // The tutorial overlay's own template, run by the test panel.
    std::string text = *engine::Files::ReadBytes(std::string(CHIPFALL_SOURCE_DIR) +
                                                 "/content/Export/Prefab/UI/UITutorialPanel.tpl");
    // Swapping the type name makes the template create the test panel on the same nodes. The text
    // must be found first, since replace throws when given npos as its position.
    const std::string type = "\"type\": \"UITutorialPanel\"";
    ASSERT_NE(text.find(type), std::string::npos);
    text.replace(text.find(type), type.size(), "\"type\": \"TestGuidePanel\"");
    std::string error;
    auto tpl = engine::Template::Parse(text, "", error);
    ASSERT_TRUE(tpl) << error;
    auto* panel = tpl->Instantiate()->GetComponent<TestGuidePanel>();
    ASSERT_NE(panel, nullptr);

    // Init prepares the cells and the finger; the dialog is checked after OnStart, so the calls
    // keep this order.
    panel->Init();
    EXPECT_EQ(panel->HLCells.size(), 4u);
    EXPECT_TRUE(panel->clickFinger->ActiveSelf());
    panel->OnStart();
    ASSERT_TRUE(panel->dialogWithBtn->ActiveSelf());
    EXPECT_EQ(panel->dialogWithBtn->Find("text")->GetComponent<Label>()->Text(), TestGuidePanel::kDialogText);
    EXPECT_FLOAT_EQ(panel->dialogWithBtn->LocalPosition().y, 200);
    // No level screen with that object: logged, and no circle.
    EXPECT_TRUE(log_->ContainsSubstring("TestGuidePanel: no object"));
    EXPECT_FALSE(panel->circle->ActiveSelf());
}
