/*
 * Checks that a level is repeatable: the same seed with the same way of tapping must give the same
 * boards, score and outcome, and another seed must give different boards. PlayLevelOne brings the
 * game to the same starting point, plays level 1 to its end and returns hashes and totals, which
 * the test compares between runs. It also clears up the session and panels, so that it can be
 * called several times in one test.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/LevelPlay.h"
#include "app/PlayFixture.h"
#include "app/ScriptedPlayer.h"
#include "board/IChip.h"
#include "board/Slot.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Random.h"
#include "level/SessionAssistant.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using Vexmor::GameCore::Slot;

struct Play {
    std::uint64_t firstBoard = 0;
    std::uint64_t tappedBoards = 0;  // the boards the taps were chosen on, in order
    std::uint64_t finalBoard = 0;
    // Shows that finalBoard was taken from a board that still had cells; two empty boards would
    // agree whatever had been played.
    size_t finalCells = 0;
    int taps = 0;
    std::int32_t score = 0;
    ScriptedPlayer::Outcome outcome = ScriptedPlayer::Outcome::Playing;
};

class SeededPlayTest : public PlayTest {
protected:
    // Level 1 entered from another scene, as a run's first level is, with the source seeded as "--seed"
    // seeds it, played with largest-group taps.
    Play PlayLevelOne(std::uint32_t seed) {
        Play play;
        GetEngine().RegisterScene("Blank", [] {});
        GetEngine().LoadScene("Blank");
        StepFrames(2);
        // Seeded after the blank scene has run its frames and just before the level is entered, so
        // random numbers drawn earlier cannot shift the sequence.
        engine::Random::Seed(seed);
        // An earlier play may have changed both values, so they are set again to give each run the
        // same profile here.
        DataManager::Inst()->userInfo()->Level(1);
        DataManager::Inst()->userInfo()->Energy(5);
        // A player kept from the last run would still hold its outcome, and the loop below would
        // end at once.
        player = ScriptedPlayer{};
        if (!EnterLevel(1)) return play;
        play.firstBoard = BoardHash();
        for (int i = 0; i < 60 * 600 && player.outcome() == ScriptedPlayer::Outcome::Playing; ++i) {
            const int before = player.taps();
            player.Step();
            // Multiplying before the XOR makes the result depend on order, so the same boards in
            // another order give another value. The hash is taken before the frame is stepped,
            // while the board is still the one the tap was chosen on.
            if (player.taps() != before) play.tappedBoards = play.tappedBoards * 1000003u ^ BoardHash();
            StepFrames(1);
        }
        // Read before the four seconds of frames below, in which the end of the level takes the
        // cells away.
        play.finalBoard = BoardHash();
        play.finalCells = Slot::all.Size();
        play.taps = player.taps();
        play.score = player.score();
        play.outcome = player.outcome();
        StepFrames(4 * 60);
        if (Session() && Session()->rule) SessionAssistant::main()->Quit();
        UIManager::Inst()->Clear(0);
        StepFrames(2);
        return play;
    }
};

TEST_F(SeededPlayTest, TheSameSeedAndTapsGiveTheSameBoardAndAnotherSeedAnotherBoard) {
    const Play a = PlayLevelOne(1);
    const Play b = PlayLevelOne(1);
    // Playing would mean that the level was not entered or that the frames ran out, and equal
    // results would then say little.
    ASSERT_NE(a.outcome, ScriptedPlayer::Outcome::Playing);
    ASSERT_GT(a.finalCells, 0u) << "the board is read before the level's end removes it";
    EXPECT_EQ(b.outcome, a.outcome);
    EXPECT_EQ(b.firstBoard, a.firstBoard);
    EXPECT_EQ(b.tappedBoards, a.tappedBoards);
    EXPECT_EQ(b.finalBoard, a.finalBoard);
    EXPECT_EQ(b.taps, a.taps);
    EXPECT_EQ(b.score, a.score);

    const Play c = PlayLevelOne(2);
    EXPECT_NE(c.firstBoard, a.firstBoard);
    EXPECT_NE(c.finalBoard, a.finalBoard);
}

}  // namespace
}  // namespace playtest
