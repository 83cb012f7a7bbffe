#include <gtest/gtest.h>

#include "level/Reaction.h"
#include "pieces/Ice.h"
#include "pieces/Slime.h"
#include "support/EngineFixture.h"

namespace {

using Vexmor::GameCore::Ice;
using Vexmor::GameCore::Reaction;
using Vexmor::GameCore::Slime;

using PieceHooksTest = testsupport::EngineTest;

TEST_F(PieceHooksTest, AfterAMovesReactionsNoIceOrSlimeCountsAsCrushed) {
    Ice::crushed = true;
    Slime::crushed = true;
    ASSERT_TRUE(Reaction::clearCrushed);
    Reaction::clearCrushed();
    EXPECT_FALSE(Ice::crushed);
    EXPECT_FALSE(Slime::crushed);
}

}  // namespace
