/*
 * Plays whole levels holding one colour-changing chip and checks what breaks it and which colour
 * it shows after a move. WithElement writes the chip into the level JSON, the fixture taps the
 * board and waits for it to settle, and Ends reads the reasons from the fixture's record of
 * destroyed pieces. Tests with several boards call TearDown and SetUp between them, so that each
 * one starts from a fresh session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/BoosterFixture.h"
#include "pieces/DiscolorElement.h"

namespace playtest {
namespace {

using Vexmor::GameCore::DiscolorElement;
using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::Slot;

// One parameter record of a slot's content. Only the name and the colour vary; the other fields
// are filled with fixed values.
Json Parameter(const std::string& name, const std::string& colour = "Unknown") {
    return {{"name", name}, {"Float", 0}, {"ItemColor", colour}, {"Coordinate", "(0, 0)"}, {"Text", ""}, {"Direction", 1}};
}

// A colour-changing chip at (2, 2) starting on `start`, then cycling through purple alone.
Json WithElement(const std::string& start, std::vector<Special> specials = {}) {
    // Rows run from the top, so RRRBY is y = 1. Its third red chip, at (2, 1), lies directly under
    // the element at (2, 2), which is what makes a tap on (0, 1) a match beside it.
    const std::vector<std::string> rows = {"RGBYR", "GBYRG", "BYRGB", "RRRBY", "RGBYR"};
    Json level = WithSpecials(FixedLevel(rows, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), specials);
    // The rocket case starts at (4, 2) and shares only its row with the element, so it reaches it
    // only by firing sideways.
    level["rocketHorizontalProbability"] = 1.0;
    Json settings = Parameter("ActiveRandomDiscolor");
    settings["discolorExtension"] = {{"activeDiscolorRandom", "False"}, {"randomListCount", 1}, {"randomList", "[4]"}};
    // Runs after the specials are placed and overwrites the first content of (2, 2), so a special
    // put on that cell would be lost.
    for (auto& slot : level["slots"])
        if (slot["position"] == "(2, 2)")
            slot["content"][0] = {{"name", "DiscolorElement"}, {"elementId", 51}, {"type", "Chip"}, {"modifier", ""},
                                  {"layer", 1}, {"parameters", Json::array({settings, Parameter("ActiveRandomColor", start)})}};
    return level;
}

class DiscolorElementPlayTest : public BoosterTest {
protected:
    // The board's one colour-changing chip, wherever it fell.
    static DiscolorElement* Element() {
        auto all = Vexmor::GameCore::ILiveContent::GetAll<DiscolorElement>();
        // Null also when there are several, so a non-null result proves there is exactly one.
        return all.size() == 1 ? all[0] : nullptr;
    }
    // Reasons are in the order the pieces were recorded as destroyed. An empty list means the
    // element is still unbroken.
    std::vector<HitReason> Ends() const {
        std::vector<HitReason> out;
        for (const auto& d : destroyed)
            if (d.name.find("DiscolorElement") != std::string::npos) out.push_back(d.reason);
        return out;
    }
    // Taps a cell and reports whether that cost exactly one move and the board came to rest again.
    // A tap that is ignored leaves the count unchanged for 120 steps and gives false.
    bool Move(int x, int y) {
        if (!StepUntilWait()) return false;
        Step(30);  // the refilled chips land first
        const int moves = Session()->GetMovesCount();
        Tap(x, y);
        for (int i = 0; i < 120 && Session()->GetMovesCount() == moves; ++i) Step(1);
        return Session()->GetMovesCount() == moves - 1 && StepUntilWait(60 * 10);
    }
};

TEST_F(DiscolorElementPlayTest, AMatchBesideItBreaksItOnlyInItsColourAndOtherwiseItTakesItsNextColour) {
    Enter(WithElement("Red"));
    ASSERT_NE(Element(), nullptr);
    EXPECT_EQ(Element()->color(), ItemColor::Red);
    ASSERT_TRUE(Move(0, 1));
    EXPECT_EQ(Ends(), std::vector<HitReason>{HitReason::Unknown}) << "a red group beside it";

    // The second board lives in the same test, and gtest calls these only once per test, so they
    // are called by hand.
    TearDown();
    SetUp();
    Enter(WithElement("Blue"));
    ASSERT_TRUE(Move(0, 1));
    EXPECT_TRUE(Ends().empty()) << "a red group beside a blue one";
    ASSERT_NE(Element(), nullptr);
    EXPECT_EQ(Element()->color(), ItemColor::Purple) << "the cycle's colour after the move";
}

TEST_F(DiscolorElementPlayTest, SpecialChipsAndBoostersThatReachItBreakIt) {
    struct Case {
        const char* what;
        std::vector<Special> specials;
        std::string booster;
        std::string start;
        std::vector<HitReason> ends;  // why it broke; empty when it stays
    };
    // A bomb or booster that reaches the element passes on its own reason, while a break through
    // neighbouring chips is recorded as Unknown. The yellow chips at (1, 2) and (2, 3) touch the
    // element. The green one at (3, 2) does too, but its colour differs from the element's yellow.
    const Case cases[] = {
        {"rocket along the row", {{"HorVGrayBomb", 4, 2}}, "", "Blue", {HitReason::BombExplosion}},
        {"bomb beside it", {{"GrayBomb", 3, 3}}, "", "Blue", {HitReason::BombExplosion}},
        // The colour bomb hits plain chips only: the yellow ones beside it break it.
        {"colour bomb of its colour", {{"DiscoBomb", 4, 4, "Yellow"}}, "", "Yellow", {HitReason::Unknown}},
        {"colour bomb of another colour", {{"DiscoBomb", 4, 4, "Green"}}, "", "Yellow", {}},
        {"hammer", {}, "HammerBooster", "Blue", {HitReason::Booster}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Enter(WithElement(c.start, c.specials));
        ASSERT_NE(Element(), nullptr);
        // A case without a booster must list at least one special, because the first one is the
        // chip that gets tapped.
        if (c.booster.empty()) {
            ASSERT_TRUE(Move(c.specials[0].x, c.specials[0].y));
        } else {
            // The booster has to be waiting for a target before the tap, or the tap would count as
            // an ordinary one on the board. This path does not check the move count.
            Queue(c.booster);
            ASSERT_TRUE(StepUntilAiming());
            Tap(2, 2);
            ASSERT_TRUE(StepUntilWait(60 * 8));
        }
        EXPECT_EQ(Ends(), c.ends);
    }
}

}  // namespace
}  // namespace playtest
