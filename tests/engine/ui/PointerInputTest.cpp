/*
 * Checks how input that arrives between two frames is spread over the frames the game sees. Each
 * case queues its input in one go, then reads the pointer frame by frame and compares it with a
 * list. Input through the Device functions may be held back so that a quick click is down for at
 * least one frame; input through InjectTap is not.
 */
#include "engine/ui/PointerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using engine::ui::PointerInput;

namespace {

// What the pointer looked like to the game in one frame.
struct Seen {
    // Pressed and released tell what happened during the frame; down is the state at its end. A
    // press and release within one frame therefore give true, false, true.
    bool pressed, down, released;
    Vec2 at;
    // Positions are compared exactly, since the expected points are the same values that went in.
    bool operator==(const Seen& o) const {
        return pressed == o.pressed && down == o.down && released == o.released && at.x == o.at.x && at.y == o.at.y;
    }
};

// Lets a failed comparison print the flags by name.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{pressed " << s.pressed << ", down " << s.down << ", released " << s.released << ", at (" << s.at.x
              << ", " << s.at.y << ")}";
}

class PointerInputTest : public testsupport::EngineTest {
protected:
    // Moves on by one frame before reading, so each call gives the next frame and the order of
    // calls matters.
    Seen Frame() {
        StepFrames(1);
        return {PointerInput::PressedThisFrame(), PointerInput::IsDown(), PointerInput::ReleasedThisFrame(),
                PointerInput::Position()};
    }
};

struct FoldCase {
    std::string name;
    std::function<void()> inject;  // everything arrives before one frame
    std::vector<Seen> frames;
};

TEST_F(PointerInputTest, QuickDeviceClicksAreHeldForAFrameAtThePressDragsAreNot) {
    // Near is about 6 away from the press and still counts as a click; far is 60 away and counts
    // as a drag.
    const Vec2 press{100, 200}, near{105, 204}, far{160, 200};
    // A held click shows the press point first, even after a small wiggle; the moved point comes
    // with the release. A drag is not held and shows only its end. With two clicks, the second
    // frame carries the release of the first and the press of the second, so its three flags are
    // true together.
    const std::vector<FoldCase> cases = {
        {"quick click",
         [&] {
             PointerInput::DeviceDown(press);
             PointerInput::DeviceUp(press);
         },
         {{true, true, false, press}, {false, false, true, press}, {false, false, false, press}}},
        {"click with a small wiggle",
         [&] {
             PointerInput::DeviceDown(press);
             PointerInput::DeviceMove(near);
             PointerInput::DeviceUp(near);
         },
         {{true, true, false, press}, {false, false, true, near}}},
        {"drag within one frame",
         [&] {
             PointerInput::DeviceDown(press);
             PointerInput::DeviceMove(far);
             PointerInput::DeviceUp(far);
         },
         {{true, false, true, far}, {false, false, false, far}}},
        {"two clicks in one frame",
         [&] {
             PointerInput::DeviceDown(press);
             PointerInput::DeviceUp(press);
             PointerInput::DeviceDown(far);
             PointerInput::DeviceUp(far);
         },
         {{true, true, false, press}, {true, true, true, far}, {false, false, true, far}}},
        {"injected tap stays whole",
         [&] { PointerInput::InjectTap(press); },
         {{true, false, true, press}, {false, false, false, press}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some lists stop on the release frame. Two empty frames let the flags of the case before
        // run out.
        StepFrames(2);
        c.inject();
        for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(Frame(), c.frames[i]) << "frame " << i;
    }
}

}  // namespace
