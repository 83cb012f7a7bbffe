/*
 * Checks how GameHelper parks goods and later hands them to the user. AddHomeGoods merges them
 * into a list on the shared instance; AddHomeFlyGoodsCoroutinue credits them and empties that
 * list.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "home/GameHelper.h"
#include "tables/Table.h"
#include "ui/PanelTestKit.h"
#include "ui/TopBarManager.h"

namespace {

using Goods = std::vector<std::pair<int, int>>;

class GameHelperTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(1'700'000'000);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
};

TEST_F(GameHelperTest, ParkedGoodsAddUpPerIdInTheOrderTheyFirstCame) {
    const int coin = Table::GoodsId.Coin();
    GameHelper::AddHomeGoods(coin, 100);
    // The coin entry exists already, so 20 joins the 100 to make 120 and it stays first, while 201
    // is appended. The zero amount of 202 still gets an entry.
    GameHelper::AddHomeGoods(Dic_int_int{{201, 1}, {coin, 20}});
    GameHelper::AddHomeGoods(202, 0);
    EXPECT_EQ(GameHelper::Inst()->addGoodsAtHome, (Goods{{coin, 120}, {201, 1}, {202, 0}}));
}

TEST_F(GameHelperTest, WithoutACoinItemToFlyToTheParkedCoinsAreCreditedAtOnce) {
    ASSERT_EQ(TopBarManager::Inst(), nullptr);
    const int coin = Table::GoodsId.Coin();
    // The booted profile may already hold goods, so the checks compare against these counts.
    const int coins = user()->Coins();
    const int hammers = user()->GetGoodsCount(201);
    GameHelper::AddHomeGoods(coin, 100);
    GameHelper::AddHomeGoods(201, 1);
    engine::Routine credit = GameHelper::AddHomeFlyGoodsCoroutinue();
    // Steps the coroutine by hand; the cap of ten keeps one that never ends from hanging the test.
    for (int step = 0; step < 10 && credit.MoveNext(); ++step) {
    }
    EXPECT_EQ(user()->Coins(), coins + 100) << "not lost with the list";
    EXPECT_EQ(user()->GetGoodsCount(201), hammers + 1);
    EXPECT_TRUE(GameHelper::Inst()->addGoodsAtHome.empty());
}

}  // namespace
