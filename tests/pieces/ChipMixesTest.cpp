/*
 * Plays pairs of neighbouring special chips on a nine by nine board and checks which cells their
 * joint explosion hits, and when. Each board test enters a level with two specials side by side,
 * taps the first one, and compares the recorded BombExplosion hits with a cell list built from a
 * shape predicate. Hit frames are measured from the frame before the tap or against each other.
 * The last test needs no board and checks the ring formula that orders the full-screen wave.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "pieces/ChipMixes.h"
#include "pieces/BombChipFixture.h"

namespace playtest {
namespace {

using Vexmor::GameCore::FullScreenExplosionMix;
using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::int2;

// 9 x 9 in stripes of four colours, so the board has moves.
std::vector<std::string> NineByNine() {
    // The colour index is (x + r) % 4, so x = 3 in row 2 gives 5 % 4 = 1, which is G.
    std::vector<std::string> rows;
    const std::string colours = "RGBY";
    for (int r = 0; r < 9; ++r) {
        std::string row;
        for (int x = 0; x < 9; ++x) row += colours[static_cast<size_t>((x + r) % 4)];
        rows.push_back(row);
    }
    return rows;
}

Json Board(std::vector<Special> specials) {
    return WithSpecials(FixedLevel(NineByNine(), 4, 20, Json::array({ColorGoal({{"Green", 200}})})), specials);
}

std::vector<int2> CellsWhere(const std::function<bool(int, int)>& in, const std::vector<int2>& leaveOut) {
    // Cells are listed by y and then x. The tests compare this list with what Cells returns, so
    // swapping the loops would change the comparison.
    std::vector<int2> cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (in(x, y) && std::find(leaveOut.begin(), leaveOut.end(), int2(x, y)) == leaveOut.end()) cells.push_back({x, y});
    return cells;
}

using ChipMixesTest = SpecialChipTest;

TEST_F(ChipMixesTest, EachExplosionMixOfTheListHitsItsShapeAfterItsStartEffect) {
    struct Case {
        const char* first;
        const char* second;
        const char* mix;
        float wait;
        std::function<bool(int, int)> shape;  // around (4, 4)
    };
    // On this board the shapes cover 49, 17 and 45 cells. The two mixed chips are left out of the
    // expected hits, which leaves 47, 15 and 43.
    const Case cases[] = {
        {"GrayBomb", "GrayBomb", "BigExplosionMix", 2.08f, [](int x, int y) { return std::abs(x - 4) <= 3 && std::abs(y - 4) <= 3; }},
        {"HorVGrayBomb", "HorVGrayBomb", "CrossExplosionMix", 0.1f, [](int x, int y) { return x == 4 || y == 4; }},
        {"HorVGrayBomb", "GrayBomb", "CrossBigExplosionMix", 1.3f,
         [](int x, int y) { return std::abs(x - 4) <= 1 || std::abs(y - 4) <= 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        Enter(Board({{c.first, 4, 4}, {c.second, 5, 4}}));
        const int moves = Session()->GetMovesCount();
        // Read before the tap, so the measured delay includes the pull-together. For the cross mix
        // that is (0.45 + 0.1) * 60 = 33 frames, with 8 either way allowed.
        const int tapped = frame;
        ASSERT_TRUE(TapAndSettle(4, 4));
        EXPECT_TRUE(log_->ContainsSubstring(std::string("LR:Trigger Mix:") + c.mix));
        EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
        const auto hits = With(HitReason::BombExplosion);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(Cells(hits), CellsWhere(c.shape, {{4, 4}, {5, 4}})) << "the cluster's chips left the board before";
        // The pull-together (about 0.45 s), then the start effect's wait.
        EXPECT_NEAR(hits.front().frame - tapped, (0.45f + c.wait) * 60, 8);
        // Without this, a trigger line logged by an earlier case would still be there when the
        // next case searches the log.
        log_->Clear();
    }
}

TEST_F(ChipMixesTest, TheFullScreenWaveHitsRingByRingFromTheTappedCell) {
    Enter(Board({{"GrayBomb", 4, 4}, {"GrayBomb", 5, 4}}));
    // The same pair makes a BigExplosionMix in the test above, so the mix list is replaced before
    // the tap to get the full-screen one.
    Rule()->bombMixes = {{"GrayBomb", "GrayBomb", "FullScreenExplosionMix"}};
    ASSERT_TRUE(TapAndSettle(4, 4));
    const auto hits = With(HitReason::BombExplosion);
    EXPECT_EQ(Cells(hits), CellsWhere([](int, int) { return true; }, {{4, 4}, {5, 4}}));
    // Gives the frame of the first recorded hit on a cell, or -1 when the cell was not hit.
    auto frameOf = [&hits](int2 at) {
        for (const auto& d : hits)
            if (d.at == at) return d.frame;
        return -1;
    };
    // Ring 1 at (4, 5), ring 6 at the corner (0, 0): five waits of 0.1 s between.
    EXPECT_NEAR(frameOf({0, 0}) - frameOf({4, 5}), 30, 2);
}

TEST(FullScreenRingTest, TheRingIsTheMeanOfTheFourAndEightSideDistancesRoundedDown) {
    // Indexed as [dx][dy]. For (3, 2) the four-side distance is 5 and the eight-side distance is
    // 3, so the ring is 8 / 2 = 4. For (2, 1) it is 5 / 2, rounded down to 2.
    const int rings[5][5] = {{0, 1, 2, 3, 4}, {1, 1, 2, 3, 4}, {2, 2, 3, 4, 5}, {3, 3, 4, 4, 5}, {4, 4, 5, 5, 6}};
    for (int dx = 0; dx < 5; ++dx)
        for (int dy = 0; dy < 5; ++dy) {
            EXPECT_EQ(FullScreenExplosionMix::Ring(dx, dy), rings[dx][dy]) << dx << "," << dy;
            EXPECT_EQ(FullScreenExplosionMix::Ring(-dx, dy), rings[dx][dy]);
        }
    // Corner to corner on a nine by nine board: (16 + 8) / 2 = 12.
    EXPECT_EQ(FullScreenExplosionMix::Ring(8, 8), 12);
}

}  // namespace
}  // namespace playtest
