#include <gtest/gtest.h>

#include <cstdint>

#include "app/LevelPlay.h"
#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Random.h"
#include "level/SessionAssistant.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// Level 1 by the autopilot with seed 1, as "chipfall --headless --level 1 --autopilot --seed 1" plays
// it. When play changes on purpose (new pieces, rules or level content), run that command and copy
// the "final board" it prints here.
constexpr std::uint64_t kLevelOneSeedOneBoard = 0xe56b0f8c7e4718c7ull;

class AutopilotPlayTest : public PlayTest {
protected:
    LevelPlayResult PlayLevelOne(std::uint32_t seed) {
        GetEngine().RegisterScene("Blank", [] {});
        GetEngine().LoadScene("Blank");
        StepFrames(2);
        DataManager::Inst()->userInfo()->Level(1);
        DataManager::Inst()->userInfo()->Energy(5);
        engine::Random::Seed(seed);
        LevelPlayResult r = PlayLevelHeadless(GetEngine(), 1, "", 300, true);
        StepFrames(4 * 60);
        if (Session() && Session()->rule) SessionAssistant::main()->Quit();
        UIManager::Inst()->Clear(0);
        StepFrames(2);
        return r;
    }
};

TEST_F(AutopilotPlayTest, OneSeedPlaysLevelOneToTheSameBoardEveryTime) {
    const LevelPlayResult a = PlayLevelOne(1);
    const LevelPlayResult b = PlayLevelOne(1);
    ASSERT_TRUE(a.error.empty()) << a.error;
    EXPECT_EQ(a.outcome, "won");
    EXPECT_GT(a.movesUsed, 0);
    EXPECT_EQ(b.outcome, a.outcome);
    EXPECT_EQ(b.movesUsed, a.movesUsed);
    EXPECT_EQ(b.boardHash, a.boardHash);
    EXPECT_EQ(a.boardHash, kLevelOneSeedOneBoard) << std::hex << "now 0x" << a.boardHash;
}

}  // namespace
}  // namespace playtest
