/*
 * Checks two things set up for the end of a move: the hook that clears the static crushed flags,
 * and the relative order of five reactions.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "level/Reaction.h"
#include "pieces/BoxHoney.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/Reactions.h"
#include "pieces/Ice.h"
#include "pieces/Slime.h"
#include "support/EngineFixture.h"

namespace {

using Vexmor::GameCore::Ice;
using Vexmor::GameCore::Reaction;
using Vexmor::GameCore::Slime;

using PieceHooksTest = testsupport::EngineTest;

TEST_F(PieceHooksTest, AfterAMovesReactionsNoIceOrSlimeCountsAsCrushed) {
    // Both flags are raised by hand, so finding them false afterwards shows that the hook reset
    // them.
    Ice::crushed = true;
    Slime::crushed = true;
    ASSERT_TRUE(Reaction::clearCrushed);
    Reaction::clearCrushed();
    EXPECT_FALSE(Ice::crushed);
    EXPECT_FALSE(Slime::crushed);
}

TEST_F(PieceHooksTest, TheReactionsRunIceThenEggBoxBulbAndWatermelon) {
    using namespace Vexmor::GameCore;
    std::vector<std::string> kinds;
    for (const auto& reaction : Reaction::GetReactions()) {
        const Reaction& r = *reaction;
        // typeid on the reference gives the object's actual class and matches it exactly, so a
        // class derived from one of these would count as "other".
        kinds.push_back(typeid(r) == typeid(IceReaction)          ? "ice"
                        : typeid(r) == typeid(EggReaction)        ? "egg"
                        : typeid(r) == typeid(BoxReaction)        ? "box"
                        : typeid(r) == typeid(BulbReaction)       ? "bulb"
                        : typeid(r) == typeid(WatermelonReaction) ? "watermelon"
                                                                  : "other");
    }
    // Further reactions may stand between the five, but one that is missing, doubled or out of
    // order fails the comparison.
    std::erase(kinds, "other");
    EXPECT_EQ(kinds, (std::vector<std::string>{"ice", "egg", "box", "bulb", "watermelon"}));
}

}  // namespace
