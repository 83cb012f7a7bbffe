/*
 * Checks the lives panel, the refill panel and the lives bar against the game's real tables and
 * templates, with coins, lives and the wall clock set by hand. Each test arranges the profile
 * through UserInfo and MLifeManager, lets a tick pass where a countdown is read, calls the panel's
 * methods or buttons, and then reads labels, coins and open panels back. The cases of a table
 * share one panel and one profile, so every case sets again what it depends on and closes a shop
 * it caused to open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/Res.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/GameLifeSimplePanel.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "tables/Table.h"
#include "tables/TableInventory.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/UIModuleEnum.h"


namespace {

// A fixed wall-clock second, so that countdown texts can be compared exactly.
constexpr int kNow = 1'700'000'000;

// The shipped content and tables, the profile in memory, the lives panel opened by the manager.
class GameLifeSimplePanelTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(kNow);
        SystemClock::Inst();  // the once-a-second tick
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // The cast gives null both when nothing opened and when another panel type came back, so
    // callers assert on the result.
    GameLifeSimplePanel* Open() {
        return dynamic_cast<GameLifeSimplePanel*>(Manager()->ShowUI(GameLifeSimplePanel::kPath));
    }
    // An unbound label yields a marker text instead of a crash, so a template that lost a part
    // fails the comparison.
    static std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->Text() : "<none>"; }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) { return c && c->GetNode()->ActiveInHierarchy(); }
};

TEST_F(GameLifeSimplePanelTest, ShowsThePacksAndEachSecondTheLivesOrTheUnlimitedTime) {
    GameLifeSimplePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->lifeInventory && panel->infinityLifeInventory) << "the inventory table holds both packs";
    EXPECT_EQ(Text(panel->titleText), LanguageTool::Get("more_lives"));
    EXPECT_EQ(Text(panel->ad_lifeCost), LanguageTool::Get("watch_ad"));
    EXPECT_EQ(Text(panel->buy_lifeCoutTxt), "+" + std::to_string(panel->lifeInventory->Num));
    EXPECT_EQ(Text(panel->buy_lifeCost), std::to_string(panel->lifeInventory->Price));
    EXPECT_EQ(Text(panel->buy_infinityLifeCoutTxt),
              "+" + std::to_string(panel->infinityLifeInventory->Num) + LanguageTool::Get("hours_short"));

    struct Case {
        const char* what;
        int lives;
        int infiniteSeconds;
        std::string intro, time;
        bool sign;
    };
    // The unlimited case stands last because it starts an unlimited period and moves the clock on,
    // which would change what the other two display. Its 3600 seconds read 59:59, as one second
    // has gone by when the panel ticks.
    const Case cases[] = {
        {"one life missing", MLife::LifeMaxCount() - 1, 0, LanguageTool::Get("next_life"), "29:00", false},
        {"full", MLife::LifeMaxCount(), 0, LanguageTool::Get("next_life"), LanguageTool::Get("full_lives"), false},
        {"unlimited", 0, 3600, LanguageTool::Get("infinity_life_time"), "59:59", true},
    };
    // Sixty seconds of the period are used up, so a period of 1800 seconds leaves 1740, which the
    // panel writes as 29:00.
    MLifeManager::Inst()->life.CountDownTime(kNow - 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user()->Energy(c.lives);
        if (c.infiniteSeconds) {
            MLifeManager::Inst()->life.AddInfiniteLife(c.infiniteSeconds, WrenfoldPos::Unknown);
            // An unlimited period counts as running from the second after its start, so the clock
            // has to move by one before the tick.
            engine::WallClock::SetFixed(kNow + 1);
        }
        // The manager's tick brings the countdown up to date before the panel's own tick redraws
        // the labels, so the texts belong to this case.
        MLifeManager::Inst()->PassOneSecond();
        StepFrames(65);  // the panel's own tick
        EXPECT_EQ(Text(panel->introText), c.intro);
        EXPECT_EQ(Text(panel->timeText), c.time);
        EXPECT_EQ(Shown(panel->InfinitySign), c.sign);
        // The sign for unlimited lives and the number of lives exclude each other.
        EXPECT_EQ(Shown(panel->lifeCountTxt), !c.sign);
        if (!c.sign) {
            EXPECT_EQ(Text(panel->lifeCountTxt), std::to_string(c.lives));
        }
    }
}

TEST_F(GameLifeSimplePanelTest, PacksAreBoughtWithEnoughCoinsElseTheShopOpens) {
    GameLifeSimplePanel* panel = Open();
    ASSERT_TRUE(panel && panel->lifeInventory && panel->infinityLifeInventory);
    // Prices and amounts are read from the table, so the cases keep their meaning when the shipped
    // numbers change.
    const int lifePrice = panel->lifeInventory->Price, hourPrice = panel->infinityLifeInventory->Price;
    struct Case {
        const char* what;
        int coins, lives;
        bool unlimited;
        int coinsAfter, livesAfter;
        bool shop, running;
    };
    const int full = MLife::LifeMaxCount();
    // Exact coins must be enough and one coin less must not: the balance goes from the full price
    // to 0, while price - 1 stays as it is and opens the shop. With full lives nothing is sold and
    // the shop stays closed.
    const Case cases[] = {
        {"lives, exact coins", lifePrice, 1, false, 0, 1 + panel->lifeInventory->Num, false, false},
        {"lives, one coin short", lifePrice - 1, 1, false, lifePrice - 1, 1, true, false},
        {"lives when full", lifePrice, full, false, lifePrice, full, false, false},
        {"unlimited hour", hourPrice, 2, true, 0, full, false, true},
        {"unlimited, one coin short", hourPrice - 1, 2, true, hourPrice - 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the unlimited period an earlier case may have bought, which would otherwise still
        // be running in this one.
        MLifeManager::Inst()->life.InfiniteLifeTimeSpan(0);
        user()->Energy(c.lives);
        // AddCoin takes a difference, which is negative when the balance has to shrink.
        user()->AddCoin(c.coins - user()->Coins());
        if (c.unlimited)
            panel->buyInifityLifeClick();
        else
            panel->buyLifeClick();
        EXPECT_EQ(user()->Coins(), c.coinsAfter);
        EXPECT_EQ(user()->Energy(), c.livesAfter);
        EXPECT_EQ(Manager()->GetUI(UIModuleEnum::UIShop) != nullptr, c.shop);
        // The bought time starts to run one second after the purchase, so the check is made at
        // kNow + 1 and the clock is put back for the next case.
        engine::WallClock::SetFixed(kNow + 1);
        EXPECT_EQ(MLifeManager::Inst()->InfiniteLife(), c.running);
        if (c.running) {
            EXPECT_EQ(MLifeManager::Inst()->life.InfiniteLifeTimeSpan(), 3600 * panel->infinityLifeInventory->Num);
        }
        engine::WallClock::SetFixed(kNow);
        // A shop left open would answer the shop check of the next case.
        if (BaseUI* shop = Manager()->GetUI(UIModuleEnum::UIShop)) Manager()->CloseUI(shop, nullptr, true);
        StepFrames(2);
    }
}

}  // namespace

namespace {

// The refill panel has no template of its own in the game: it is tried on a bare node.
TEST_F(GameLifeSimplePanelTest, TheRefillFillsTheLivesOrHandsTheMaximumToTheCallback) {
    auto* panel = engine::Node::Create("Refill", root_)->AddComponent<GameLifeSimplePanel2>();
    const int full = MLife::LifeMaxCount();
    struct Case {
        const char* what;
        int lives, coinsOverPrice;
        bool withCallback;
        int livesAfter, handed;
        bool shop;
    };
    // coinsOverPrice is added to the panel's price: 5 with the callback leaves 5 coins after
    // paying, -1 is one coin short. With a callback the profile keeps its 1 life and the callback
    // receives the maximum.
    const Case cases[] = {
        {"refill", 1, 0, false, full, 0, false},
        {"refill into the callback", 1, 5, true, 1, full, false},
        {"one coin short", 1, -1, false, 1, 0, true},
        {"full lives", full, 0, false, full, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int handed = 0;
        UIArgs args;
        // A function as the first argument redirects the refill; with empty arguments the lives go
        // to the profile.
        if (c.withCallback) args.push_back(std::function<void(int)>([&handed](int n) { handed = n; }));
        user()->Energy(c.lives);
        // SetData comes before the balance is set, because the balance is built on the price read
        // from the panel afterwards.
        panel->SetData(args);
        ASSERT_GT(panel->price, 0) << "the refill price comes from the goods bundle table";
        user()->AddCoin(panel->price + c.coinsOverPrice - user()->Coins());
        panel->RefillLifeButtonClick();
        EXPECT_EQ(user()->Energy(), c.livesAfter);
        // Coins go when lives are missing and the balance covers the price, whether or not a
        // callback takes the lives.
        const int spent = c.lives < full && c.coinsOverPrice >= 0 ? panel->price : 0;
        EXPECT_EQ(user()->Coins(), panel->price + c.coinsOverPrice - spent);
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(Manager()->GetUI(UIModuleEnum::UIShop) != nullptr, c.shop);
        if (BaseUI* shop = Manager()->GetUI(UIModuleEnum::UIShop)) Manager()->CloseUI(shop, nullptr, true);
        panel->OnClose();
        StepFrames(2);
    }
}

}  // namespace

namespace {

// The shipped templates of the refill panel and the lives bar carry every part their code reads.
TEST_F(GameLifeSimplePanelTest, TheRefillPanelAndTheLivesBarTemplatesShowTheLivesAndTheirCountDown) {
    // Two lives pick the sprite num_2 in place of the text label, and the countdown started 60
    // seconds ago shows 29:00.
    user()->Energy(2);
    MLifeManager::Inst()->life.CountDownTime(kNow - 60);
    MLifeManager::Inst()->PassOneSecond();
    auto* refill = dynamic_cast<GameLifeSimplePanel2*>(Manager()->ShowUI(GameLifeSimplePanel2::kPath));
    ASSERT_NE(refill, nullptr);
    // The bindings are checked first, so a missing part is reported as such and not as a wrong
    // text further down.
    for (const auto* label : {&refill->titleText, &refill->lifeCountText, &refill->nextLifeText, &refill->timeText,
                              &refill->refillText, &refill->refillMoneyText})
        EXPECT_TRUE(*label);
    ASSERT_TRUE(refill->lifeCountImage && refill->refillButton);
    EXPECT_EQ(Text(refill->titleText), LanguageTool::Get("more_lives"));
    EXPECT_EQ(Text(refill->refillText), LanguageTool::Get("refill"));
    EXPECT_EQ(Text(refill->refillMoneyText), std::to_string(refill->price));
    EXPECT_EQ(Text(refill->timeText), "29:00");
    EXPECT_EQ(refill->lifeCountImage->SpritePath(), "Match3Submodule/Export/Texture/public/num_2");
    EXPECT_TRUE(Shown(refill->lifeCountImage));
    EXPECT_FALSE(Shown(refill->lifeCountText));
    // Exactly the price is enough. A successful refill also closes the panel, which gets some
    // frames to do so.
    user()->AddCoin(refill->price - user()->Coins());
    refill->refillButton->Invoke();
    EXPECT_EQ(user()->Energy(), MLife::LifeMaxCount());
    StepFrames(30);
    EXPECT_EQ(Manager()->GetUI(GameLifeSimplePanel2::kPath), nullptr);

    // The refill has filled the lives, so the lives and the start of the countdown are set anew
    // for the bar.
    user()->Energy(3);
    MLifeManager::Inst()->life.CountDownTime(kNow - 60);
    MLifeManager::Inst()->PassOneSecond();
    // Five digits, to see the thousands separator in the bar: 12,345.
    user()->AddCoin(12345 - user()->Coins());
    auto* node = Framework::Asset::Res::LoadResource<engine::Node>("Prefab/UI/UserInfoBar", false);
    ASSERT_NE(node, nullptr);
    node->SetParent(root_, false);
    StepFrames(1);
    auto* bar = node->GetComponent<UserInfoBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->InfiniteImage && bar->EnergyCountText && bar->TimeText && bar->CashCountText && bar->CoinCountText);
    EXPECT_EQ(Text(bar->EnergyCountText), "3");
    EXPECT_EQ(Text(bar->TimeText), "29:00");
    EXPECT_EQ(Text(bar->CoinCountText), "12,345");
    EXPECT_FALSE(Shown(bar->InfiniteImage));
    // The bar was loaded directly and not through the panel manager, so the test removes it
    // itself.
    engine::Node::Destroy(node);
}

}  // namespace
