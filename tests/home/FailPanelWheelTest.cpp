/*
 * Plays a small level until it is lost, then follows the fail panel two ways: through a free wheel
 * spin that wins five moves and resumes the level, and through its sudden destruction, which must
 * take its once-a-second listener off SystemClock. Panels are looked up by path in UIManager, and
 * frames are stepped between actions because panels open and close over time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PlayFixture.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "home/GoodsPanels.h"
#include "home/UIWheel.h"
#include "home/WheelTools.h"
#include "screens/GameFailPanel.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

Framework::Storage::StorageUserInfo* Stored() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
}

// The fail panel of a real level with the home folder's wheels behind its buttons.
class FailPanelWheelTest : public PlayTest {
protected:
    GameFailPanel* OutOfMoves() {
        // The goal asks for 40 Red while the board starts with 4, so the one tap leaves it unmet
        // and the level fails.
        if (!EnterDesign(
                FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 1, Json::array({ColorGoal({{"Red", 40}})}))))
            return nullptr;
        Tap(0, 3);
        // Gives up after 600 frames and returns null, as it does when the level cannot be entered;
        // callers must check.
        for (int i = 0; i < 600; ++i) {
            StepFrames(1);
            auto* fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
            if (fail && !fail->IsCloseing()) return fail;
        }
        return nullptr;
    }
    template <class T>
    T* Top(const std::string& path) {
        // Null when the path holds no panel, one of another type, or one already closing, so a
        // panel still on its way out counts as gone.
        auto* panel = dynamic_cast<T*>(UIManager::Inst()->GetUI(path));
        return panel && !panel->IsCloseing() ? panel : nullptr;
    }
};

TEST_F(FailPanelWheelTest, FiveMovesFromTheFreeWheelCloseBothPanelsAndTheLevelGoesOn) {
    // The wheel's recover time counts from this stamp, and 0 lies far enough back to make it free.
    // Set it before the fail panel opens.
    Stored()->FreeWheelStarTime(0);
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(fail->freeWheelBtn && fail->freeWheelBtn->GetNode()->ActiveInHierarchy())
        << "the free wheel is free";
    // Kept to compare by address at the end: a restarted level would not prove that play went on.
    LevelRule* rule = Rule();
    const int now = SystemClock::Now();
    fail->freeWheelBtn->Invoke();
    StepFrames(2);
    auto* wheel = Top<UIWheel>(UIWheel::kPath);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->wheelType, WheelTools::WheelType::FreeWheel);
    EXPECT_EQ(wheel->_coinCost, 0);
    // Land on the five-moves cell.
    int cell = -1;
    for (size_t i = 0; i < wheel->wheelRewards.size(); ++i)
        if (wheel->wheelRewards[i]->GoodsId == Table::GoodsId.Add5Moves()) cell = static_cast<int>(i);
    ASSERT_GE(cell, 0) << "the free wheel offers five moves";
    // Fixes the outcome before the stop button is pressed. The cell and the goods are set
    // separately and have to agree.
    wheel->target = cell;
    wheel->result = {{Table::GoodsId.Add5Moves(), 1}};
    wheel->StopBtn->Invoke();
    EXPECT_EQ(Stored()->FreeWheelStarTime(), now);
    UIGainGoodsPanel* gain = nullptr;
    for (int i = 0; i < 600 && !gain; ++i) {
        StepFrames(1);
        gain = Top<UIGainGoodsPanel>(UIGainGoodsPanel::kPath);
    }
    ASSERT_NE(gain, nullptr);
    EXPECT_TRUE(gain->hasAddMove);
    gain->ConfirmButton->Invoke();
    StepFrames(2);
    EXPECT_EQ(Top<UIWheel>(UIWheel::kPath), nullptr);
    EXPECT_EQ(Top<GameFailPanel>(GameFailPanel::kPath), nullptr);
    ASSERT_TRUE(StepUntilWait());
    StepFrames(60);
    EXPECT_EQ(Rule(), rule) << "the same session goes on";
    // The moves had run out, so the five won are all that remain.
    EXPECT_EQ(Rule()->RemainMoves, 5);
    EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel()->WheelGotLifeCount(), 1);
    EXPECT_FALSE(WheelTools::FreeWheelFree()) << "the free wheel waits its recover time again";
}

TEST_F(FailPanelWheelTest, TheCountdownTickGoesWithThePanelHoweverItEnds) {
    GameFailPanel* fail = OutOfMoves();
    ASSERT_NE(fail, nullptr);
    // Sorts the listeners into live ones and expired ones still left in the list.
    auto ticks = [] {
        int alive = 0, dead = 0;
        for (const auto& l : SystemClock::OnSecond) (l.Expired() ? dead : alive) += 1;
        return std::pair{alive, dead};
    };
    const auto [aliveOpen, deadOpen] = ticks();
    EXPECT_EQ(deadOpen, 0);
    // The node is destroyed directly instead of closing the panel, so the listener has to go
    // without any help from the normal way out.
    engine::Node::Destroy(fail->GetNode());
    StepFrames(2);
    const auto [alive, dead] = ticks();
    EXPECT_EQ(dead, 0) << "no tick is left calling a destroyed panel";
    // Exactly one fewer: the panel's own tick is gone and the other listeners stay.
    EXPECT_EQ(alive, aliveOpen - 1);
}

}  // namespace
}  // namespace playtest
