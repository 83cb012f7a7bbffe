/*
 * Checks the slot that picks a booster before a level starts. Selecting puts the goods id in
 * LevelHelper's FrontBoosters and leaves the stock alone, unlike the in-level button, which spends
 * on arming. The tests load the slot from its template, click it or fire events, and compare its
 * marks, that list and the recorded buy requests.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "app/PlayFixture.h"
#include "assets/Res.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "level/LevelHelper.h"
#include "screens/BoosterItem.h"
#include "screens/FrontBoosterItem.h"

namespace playtest {
namespace {

constexpr int kRocket = 101;  // unlocked from level 7

class FrontBoosterItemTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The list belongs to a shared instance, so it is emptied here for the checks that compare
        // it as a whole.
        LevelHelper::Inst()->FrontBoosters.clear();
        BoosterItem::openBuyPanel = [this](const UIArgs& args) {
            buyRequests.emplace_back();
            for (const auto& a : args) buyRequests.back().push_back(std::any_cast<int>(a));
        };
    }
    void TearDown() override {
        // The static hook captures this fixture and must not outlive it.
        BoosterItem::openBuyPanel = nullptr;
        PlayTest::TearDown();
    }
    // Level and count are set before SetData, so the slot is filled with them from the start.
    // Returns null if the template or its component is missing, which the callers assert.
    FrontBoosterItem* Slot(int level, int count) {
        User()->Level(level);
        User()->SetGoodsCount(kRocket, count);
        auto* node = Framework::Asset::Res::LoadResource<engine::Node>(FrontBoosterItem::kTemplate, true);
        auto* item = node ? node->GetComponent<FrontBoosterItem>() : nullptr;
        if (item) item->SetData(kRocket, kRocket);
        return item;
    }
    static UserInfo* User() { return DataManager::Inst()->userInfo(); }
    // The label sits inside the mark that is switched on and off, so the parent's state is read
    // and not the label's own.
    static bool Shown(const engine::Ref<engine::ui::Label>& text) {
        return text->GetNode()->Parent()->ActiveSelf();
    }
    static std::vector<int>& Chosen() { return LevelHelper::Inst()->FrontBoosters; }

    std::vector<std::vector<int>> buyRequests;
};

// The count stays 2 from the first click to the last. While selected, the slot hides both count
// and plus and shows the choose mark; a second click takes the id out of the list again.
TEST_F(FrontBoosterItemTest, SelectingListsTheBoosterForTheLevelStartWithoutSpendingIt) {
    FrontBoosterItem* item = Slot(10, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(Shown(item->count));
    EXPECT_EQ(item->count->Text(), "2");
    EXPECT_FALSE(Shown(item->plus));

    item->OnClick();
    EXPECT_TRUE(item->selected);
    EXPECT_EQ(Chosen(), std::vector<int>{kRocket});
    EXPECT_EQ(User()->GetGoodsCount(kRocket), 2) << "spent when the level starts";
    EXPECT_TRUE(item->choose->GetNode()->ActiveSelf());
    EXPECT_FALSE(Shown(item->count));
    EXPECT_FALSE(Shown(item->plus));

    item->OnClick();
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_FALSE(item->choose->GetNode()->ActiveSelf());
    EXPECT_TRUE(Shown(item->count));

    EventManager::Inst()->Fire(EventManagerType::BuyBoosterSuccess, kRocket);
    EXPECT_TRUE(item->selected) << "a purchase selects the slot";
    EXPECT_EQ(Chosen(), std::vector<int>{kRocket});
}

TEST_F(FrontBoosterItemTest, WithNoneLeftSelectingOffersToBuyAndChangesNothing) {
    FrontBoosterItem* item = Slot(10, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Shown(item->plus));
    EXPECT_FALSE(Shown(item->count));
    item->OnClick();
    EXPECT_EQ(buyRequests, (std::vector<std::vector<int>>{{kRocket, kRocket}}));
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(Chosen().empty());
}

// The booster opens at level 7, so 6 is the last locked level and 7 must already do. The goods
// change both refreshes the slot and raises the count from 1 to 2.
TEST_F(FrontBoosterItemTest, BelowItsLevelTheSlotIsLockedUntilAGoodsChangeFindsItUnlocked) {
    engine::Prefs::DeleteKey("unlock_goods_101");
    FrontBoosterItem* item = Slot(6, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->lockGO->ActiveSelf());
    EXPECT_FALSE(item->unlockGO->ActiveSelf());
    EXPECT_FALSE(engine::Prefs::HasKey("unlock_goods_101"));
    item->OnLockClick();

    User()->Level(7);
    User()->ChangeGoodsCount(kRocket, 1);
    EXPECT_FALSE(item->lockGO->ActiveSelf());
    EXPECT_TRUE(item->unlockGO->ActiveSelf());
    EXPECT_EQ(item->count->Text(), "2");
    EXPECT_EQ(engine::Prefs::GetInt("unlock_goods_101"), 1);
}

}  // namespace
}  // namespace playtest
