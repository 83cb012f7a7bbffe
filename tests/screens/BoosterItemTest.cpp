/*
 * Plays a real level and checks the in-level booster buttons against the user's goods count, the
 * session's booster list and the events fired. The fixture records buy offers in buyRequests and
 * armed ids in selectedIds, so a press shows as spent stock, a request or an id. Counts and the
 * user's level are set before EnterLevel where the bar has to be built with them. After a press
 * the tests step the level until it is aiming or waiting again.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/ui/Label.h"
#include "pieces/BoosterFixture.h"
#include "screens/BoosterItem.h"
#include "screens/UILevelMenu.h"
#include "ui/BackEventManager.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// Each row is the one above shifted left by one, so no two neighbours share a colour and the hits
// counted below come from the booster, not from a match.
const std::vector<std::string> kBoard = {"RGBYR", "GBYRG", "BYRGB", "YRGBY", "RGBYR"};

class BoosterItemTest : public BoosterTest {
protected:
    void SetUp() override {
        BoosterTest::SetUp();
        BoosterItem::openBuyPanel = [this](const UIArgs& args) {
            buyRequests.emplace_back();
            // The arguments arrive as std::any, and any_cast throws unless each one holds exactly
            // an int.
            for (const auto& a : args) buyRequests.back().push_back(std::any_cast<int>(a));
        };
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it must be cleared before
        // the fixture is destroyed.
        BoosterItem::openBuyPanel = nullptr;
        BoosterTest::TearDown();
    }
    void EnterLevel() {
        EnterBoard(FixedLevel(kBoard, 4, 20, Json::array({ColorGoal({{"Green", 90}})})));
        ASSERT_NE(Menu(), nullptr);
        selectedIds.clear();
        selected_ = EventManager::Listener(
            [this](const std::any& id) { selectedIds.push_back(std::any_cast<int>(id)); });
        EventManager::Inst()->Subscribe(EventManagerType::BoosterSelected, selected_);
    }
    static UILevelMenu* Menu() {
        return dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath));
    }
    // Finds the button by goods id and skips empty references; null when the bar has no button for
    // the id.
    static BoosterItem* Button(int goodsId) {
        for (auto& item : Menu()->levelBottom->boosterItems)
            if (item && item->boosterId == goodsId) return item.Get();
        return nullptr;
    }
    static std::string CountText(BoosterItem* item) { return item->boosterAmount->Text(); }
    // Arming moves the button to another parent, so the parent node tells the states apart: the
    // bar's content when idle, the tip's node when armed.
    static bool InBar(BoosterItem* item) {
        return item->GetNode()->Parent() == Menu()->levelBottomContentTransform.Get();
    }
    static bool AboveTip(BoosterItem* item) {
        return item->GetNode()->Parent() == Menu()->boosterTip->GetNode();
    }

    std::vector<std::vector<int>> buyRequests;
    std::vector<int> selectedIds;

private:
    EventManager::Listener selected_;
};

// The column count is set to 0 before the level opens, so its button starts with the plus, while
// the untouched hammer shows 2. The ids are compared by index, so their order matters too.
TEST_F(BoosterItemTest, TheBarHasOneButtonPerInLevelBoosterShowingItsCount) {
    User()->SetGoodsCount(kColumn, 0);
    EnterLevel();
    const auto& items = Menu()->levelBottom->boosterItems;
    ASSERT_EQ(items.size(), 4u);
    const int ids[] = {kHammer, kRow, kColumn, kShuffle};
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->boosterId, ids[i]);
    BoosterItem* hammer = Button(kHammer);
    EXPECT_TRUE(hammer->CountShown());
    EXPECT_FALSE(hammer->PlusShown());
    EXPECT_EQ(CountText(hammer), "2");
    BoosterItem* column = Button(kColumn);
    EXPECT_FALSE(column->CountShown());
    EXPECT_TRUE(column->PlusShown());
    EXPECT_EQ(column->boosterPlus->Text(), "+");
    EXPECT_TRUE(hammer->boosterIcon->GetNode()->ActiveSelf());
    EXPECT_FALSE(hammer->lockImage->GetNode()->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("unlock_goods_201"), 1);
}

// The goods are spent on arming, not on the strike: 1 drops to 0, and the cancel brings it back to
// 1, which makes two goods changes. UseBooster returns false for arming and true for cancelling,
// so its result is no success flag.
TEST_F(BoosterItemTest, ArmingSpendsOneAndCancellingGivesItBack) {
    User()->SetGoodsCount(kHammer, 1);
    EnterLevel();
    BoosterItem* hammer = Button(kHammer);
    EXPECT_FALSE(hammer->UseBooster()) << "arming";
    EXPECT_TRUE(hammer->selected);
    EXPECT_TRUE(hammer->selectBG->ActiveSelf());
    EXPECT_EQ(User()->GetGoodsCount(kHammer), 0);
    EXPECT_EQ(selectedIds, std::vector<int>{kHammer});
    EXPECT_EQ(Session()->mBooster.size(), 1u);
    EXPECT_TRUE(AboveTip(hammer)) << "lifted above the booster tip";
    // The stock is 0 at this point, yet the plus stays hidden as well: an armed button shows
    // neither mark.
    EXPECT_FALSE(hammer->CountShown());
    EXPECT_FALSE(hammer->PlusShown());
    ASSERT_TRUE(StepUntilAiming());

    EXPECT_TRUE(hammer->UseBooster()) << "cancelling";
    EXPECT_FALSE(hammer->selected);
    EXPECT_EQ(User()->GetGoodsCount(kHammer), 1);
    EXPECT_TRUE(InBar(hammer));
    EXPECT_TRUE(hammer->CountShown());
    EXPECT_EQ(CountText(hammer), "1");
    ASSERT_TRUE(StepUntilWait());
    EXPECT_FALSE(Aiming());
    EXPECT_EQ(Count(EventManagerType::BoosterCancle), 2) << "once from the button, once from the booster";
    EXPECT_EQ(GoodsChanges(kHammer), 2);
    EXPECT_EQ(Session()->GetMovesCount(), 20);
    EXPECT_TRUE(hits.empty());
}

// Arming takes the count from 2 to 1, and the strike must not charge again, hence the single goods
// change. The row through (2, 2) is five cells wide, which gives the five hits.
TEST_F(BoosterItemTest, AUsedBoosterIsSpentOnceAndTheButtonDisarms) {
    EnterLevel();
    BoosterItem* row = Button(kRow);
    row->UseBooster();
    ASSERT_TRUE(StepUntilAiming());
    Tap(2, 2);
    ASSERT_TRUE(StepUntilWait(60 * 8));
    EXPECT_EQ(hits.size(), 5u);
    EXPECT_FALSE(row->selected);
    EXPECT_TRUE(InBar(row));
    EXPECT_EQ(CountText(row), "1");
    EXPECT_EQ(User()->GetGoodsCount(kRow), 1);
    EXPECT_EQ(GoodsChanges(kRow), 1);
}

TEST_F(BoosterItemTest, ASecondButtonIsRefusedWhileABoosterIsArmedAndTheBackKeyCancels) {
    EnterLevel();
    BoosterItem* hammer = Button(kHammer);
    BoosterItem* row = Button(kRow);
    EXPECT_FALSE(row->OnBack()) << "nothing armed: the back key goes on";
    hammer->UseBooster();
    // A refusal differs from being out of stock: the count stays 2 and no buy request is made.
    EXPECT_FALSE(row->UseBooster());
    EXPECT_FALSE(row->selected);
    EXPECT_EQ(User()->GetGoodsCount(kRow), 2);
    EXPECT_EQ(Session()->mBooster.size(), 1u);
    EXPECT_TRUE(buyRequests.empty());

    BackEventManager::Back();
    EXPECT_FALSE(hammer->selected) << "the back key cancelled";
    EXPECT_EQ(User()->GetGoodsCount(kHammer), 2);
    EXPECT_EQ(UIManager::Inst()->GetUI("Match3Submodule/Export/publicPanel/GameQuitPanel"), nullptr)
        << "and was consumed";
    ASSERT_TRUE(StepUntilWait());
}

// The purchase event delivers no goods itself, so the count is raised first. The arming it causes
// then spends that one: 0, 1 and 0 again.
TEST_F(BoosterItemTest, WithNoneLeftTheButtonOffersToBuyAndAPurchaseArmsAtOnce) {
    User()->SetGoodsCount(kShuffle, 0);
    EnterLevel();
    BoosterItem* shuffle = Button(kShuffle);
    EXPECT_FALSE(shuffle->UseBooster());
    EXPECT_EQ(buyRequests, (std::vector<std::vector<int>>{{kShuffle, kShuffle}}));
    EXPECT_FALSE(shuffle->selected);
    EXPECT_TRUE(Session()->mBooster.empty());

    User()->ChangeGoodsCount(kShuffle, 1);
    EventManager::Inst()->Fire(EventManagerType::BuyBoosterSuccess, kRow + 100);
    EXPECT_FALSE(shuffle->selected) << "another goods' purchase";
    EventManager::Inst()->Fire(EventManagerType::BuyBoosterSuccess, kShuffle);
    EXPECT_TRUE(shuffle->selected);
    EXPECT_EQ(User()->GetGoodsCount(kShuffle), 0);
    EXPECT_EQ(Session()->mBooster.size(), 1u);
}

// The stored unlock key is deleted first, or the check that a locked button writes none would mean
// nothing. The later change is to the shuffle's count, so the hammer button must also refresh on
// goods that are not its own.
TEST_F(BoosterItemTest, BelowItsLevelTheButtonIsLockedUntilAGoodsChangeFindsItUnlocked) {
    User()->Level(2);
    engine::Prefs::DeleteKey("unlock_goods_201");
    EnterLevel();
    BoosterItem* hammer = Button(kHammer);
    EXPECT_TRUE(hammer->lockImage->GetNode()->ActiveSelf());
    EXPECT_FALSE(hammer->boosterIcon->GetNode()->ActiveSelf());
    EXPECT_FALSE(hammer->CountShown());
    EXPECT_FALSE(hammer->PlusShown());
    EXPECT_FALSE(engine::Prefs::HasKey("unlock_goods_201"));

    User()->Level(3);
    User()->ChangeGoodsCount(kShuffle, 1);
    EXPECT_FALSE(hammer->lockImage->GetNode()->ActiveSelf());
    EXPECT_TRUE(hammer->boosterIcon->GetNode()->ActiveSelf());
    EXPECT_TRUE(hammer->CountShown());
    EXPECT_EQ(engine::Prefs::GetInt("unlock_goods_201"), 1);
}

}  // namespace
}  // namespace playtest
