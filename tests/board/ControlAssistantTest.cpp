/*
 * Checks when a press and release count as a click on a board cell. Device events go into
 * PointerInput, a frame is stepped, and ClickControl reads the input and raises onClick, whose
 * listener collects the slots.
 */
#include "board/ControlAssistant.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/Slot.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/ui/PointerInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::ui::PointerInput;
using Vexmor::GameCore::ControlAssistant;
using Vexmor::GameCore::Slot;

// Click mode on a cell at (100, 200) (no camera: screen points are board points).
class ControlAssistantTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        control_ = engine::Node::Create("control")->AddComponent<ControlAssistant>();
        control_->currentMode = ControlAssistant::ControlMode::Click;
        control_->onClick.AddListener([this](Slot* slot) { clicked_.push_back(slot); });
        engine::Node* cell = engine::Node::Create("cell");
        cell->SetPosition({100, 200, 0});
        slot_ = cell->AddComponent<Slot>();
        cell->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
    }
    // Steps a frame and lets the control read it, as its routine does each frame.
    void Frame() {
        StepFrames(1);
        control_->ClickControl();
    }

    ControlAssistant* control_ = nullptr;
    Slot* slot_ = nullptr;
    std::vector<Slot*> clicked_;
};

TEST_F(ControlAssistantTest, AQuickClickTapsTheCellUnderThePress) {
    PointerInput::DeviceDown({100, 200});
    PointerInput::DeviceUp({100, 200});
    // Press and release both arrive before the first frame. The second frame would show a tap that
    // is reported twice.
    Frame();
    Frame();
    EXPECT_EQ(clicked_, std::vector<Slot*>{slot_});
}

TEST_F(ControlAssistantTest, ADragDoneWithinOneFrameIsNoTap) {
    PointerInput::DeviceDown({100, 200});
    // Press and release share one point, so only this move tells the drag from a tap; comparing
    // the two end points alone would miss it.
    PointerInput::DeviceMove({400, 200});
    PointerInput::DeviceUp({100, 200});
    Frame();
    Frame();
    EXPECT_TRUE(clicked_.empty());
}

}  // namespace
