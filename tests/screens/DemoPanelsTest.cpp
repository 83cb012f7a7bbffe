#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/DemoPanels.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::ui::Label;

class DemoPanelsTest : public testsupport::EngineTest {};

TEST_F(DemoPanelsTest, TheTimedTopBarShowsProgressAndTime) {
    Node* root = Node::Create("UITopBarShoot");
    Node::Create("progress", Node::Create("Target", root))->AddComponent<Label>();
    Node* time = Node::Create("Time", root);
    Node::Create("Count", time)->AddComponent<Label>();
    auto* bar = root->AddComponent<UITopBarShoot>();
    bar->setProgress(3, 10);
    EXPECT_EQ(bar->TargetProgress->Text(), "3/10");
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
    StepFrames(1);
    EXPECT_NE(source->FindChild("child"), nullptr) << "the template stays";
}
