#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "level/LevelHelper.h"
#include "level/SessionInfo.h"
#include "screens/GameFailPanel.h"
#include "screens/GameStartPanel.h"
#include "screens/GameWinPanel.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// The win streak through played levels: taken aside at the start, raised by a win from the unlock
// level on, dropped by a loss unless the level leaves the crown alone.
TEST_F(PlayTest, TheWinStreakFollowsTheLevelsResults) {
    const int unlock = Table::GameConst.continuedWin_unlockLevel();
    ASSERT_GT(Framework::Tables::TableLevelInfo::Get(1)->noCrown, 0);
    ASSERT_EQ(Framework::Tables::TableLevelInfo::Get(unlock + 1)->noCrown, 0);
    struct Case {
        const char* what;
        int level, before;
        bool win;
        int after;
    };
    const Case cases[] = {
        {"a win below the unlock level", unlock - 1, 2, true, 0},
        {"a first win at the unlock level", unlock, 0, true, 1},
        {"a win past the crown's top step", unlock + 1, 4, true, 5},
        {"a loss", unlock + 1, 2, false, 0},
        {"a loss on a level without the crown", 1, 2, false, 2},
    };
    UserInfo* user = DataManager::Inst()->userInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user->Level(c.level);
        user->Energy(5);
        user->ContinuedWinCount(c.before);
        // Red in the top-left corner: one tap wins a goal of four reds, and one move cannot reach forty.
        const int goal = c.win ? 4 : 40;
        ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "RRYY", "BBGG", "BBYY"}, 4, 1, Json::array({ColorGoal({{"Red", goal}})}))));
        EXPECT_EQ(user->ContinuedWinCount(), 0) << "set aside while the level runs";
        EXPECT_EQ(LevelHelper::Inst()->oldContinuedWin, c.before);
        Tap(0, 3);
        if (c.win) {
            for (int i = 0; i < 900 && user->Level() == c.level; ++i) StepFrames(1);
            ASSERT_EQ(user->Level(), c.level + 1) << "won";
        } else {
            GameFailPanel* fail = nullptr;
            for (int i = 0; i < 900 && !fail; ++i) {
                StepFrames(1);
                fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
            }
            ASSERT_NE(fail, nullptr) << "lost";
            // The session's own answer: no extra moves.
            Session()->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
        }
        StepFrames(4 * 60);
        EXPECT_EQ(user->ContinuedWinCount(), c.after);
        EXPECT_EQ(user->CurrentContinuedWinRewardLevel(), std::min(c.after, Table::GameConst.continuedWin_maxBouns()));
        // The result panels would catch the next level's taps.
        UIManager::Inst()->CloseUI(GameFailPanel::kPath, nullptr, true);
        UIManager::Inst()->CloseUI(GameWinPanel::kPath, nullptr, true);
        UIManager::Inst()->CloseUI(GameStartPanel::kPath, nullptr, true);
        StepFrames(30);
    }
}

}  // namespace
}  // namespace playtest
