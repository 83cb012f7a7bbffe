/*
 * Checks the bar of coins, lives and settings at the top of the screen, running on the shipped
 * content with the profile in memory. The bar's items are shown by a bit mask, and their labels
 * follow the stored goods counts and the remaining times held by MLifeManager. Tests change the
 * profile or those times, let the bar react or call ShowEnergy(), and read the labels back from
 * the nodes. Taps are checked by which panel or toast the UI manager then holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "home/HomeTab.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "home/UIHome.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/TopBarManager.h"
#include "ui/UIModuleEnum.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

namespace {

// A fixed clock keeps the time arithmetic below exact. The value still fits a 32-bit int, whose
// limit is 2,147,483,647.
constexpr int kNow = 1'700'000'000;
constexpr int kCoin = 1, kEnergy = 2;

// The shipped content, the profile in memory and a UI root with the top bar beside the manager.
class TopBarTest : public paneltest::PanelTest {
protected:
    // The game has to be booted before the bar is added and the storage is used. Coins start at
    // 120 and lives at their maximum, which the tests take as their starting point.
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(kNow);
        bar_ = root_->AddComponent<TopBarManager>();
        User()->GoodsCount().Item(kCoin, 120);
        User()->GoodsCount().Item(kEnergy, MLife::LifeMaxCount());
    }
    StorageUserInfo* User() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    // Takes a single type, not a combined mask: at() throws when the map has no entry for exactly
    // that value.
    TopBarItem* Item(TopBarType type) { return bar_->topbarItems.at(type).Get(); }
    bool Shown(TopBarType type) { return Item(type)->GetNode()->ActiveSelf(); }
    // The named child and its Label have to exist, since neither result is checked before it is
    // used.
    std::string Text(TopBarType type, const char* child) {
        return Item(type)->GetNode()->Find(child)->GetComponent<engine::ui::Label>()->Text();
    }
    EnergyTopBarItem* Energy() { return dynamic_cast<EnergyTopBarItem*>(Item(TopBarType::Energy)); }

    TopBarManager* bar_ = nullptr;
};

}  // namespace

TEST_F(TopBarTest, ShowsExactlyTheItemsOfTheMask) {
    struct Case {
        TopBarType mask;
        bool coin, energy, bg, setting;
    };
    // The mask is the full wanted state, not an addition to it: None after All hides everything
    // again.
    const Case cases[] = {{TopBarType::Coin | TopBarType::Energy, true, true, false, false},
                          {TopBarType::All, true, true, true, true},
                          {TopBarType::None, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        bar_->ShowTopBar(c.mask);
        EXPECT_EQ(Shown(TopBarType::Coin), c.coin);
        EXPECT_EQ(Shown(TopBarType::Energy), c.energy);
        EXPECT_EQ(Shown(TopBarType::Bg), c.bg);
        EXPECT_EQ(Shown(TopBarType::Setting), c.setting);
    }
    EXPECT_EQ(bar_->topbarItems.size(), 4u);

    // An activated panel sets the bar from its own mask (none for the settings panel).
    bar_->ShowTopBar(TopBarType::All);
    ASSERT_NE(Manager()->ShowUI(UIModuleEnum::UISetting), nullptr);
    EXPECT_FALSE(Shown(TopBarType::Coin));
    EXPECT_FALSE(Shown(TopBarType::Setting));
}

TEST_F(TopBarTest, LivesLabelShowsFullCountdownOrInfinitePeriod) {
    bar_->ShowTopBar(TopBarType::All);
    auto* lives = MLifeManager::Inst();
    Energy()->ShowEnergy();
    EXPECT_EQ(Text(TopBarType::Energy, "TimeText"), LanguageTool::Get("full"));
    EXPECT_EQ(Text(TopBarType::Energy, "EnergyCountText"), std::to_string(MLife::LifeMaxCount()));

    User()->GoodsCount().Item(kEnergy, MLife::LifeMaxCount() - 1);
    // 65 s is one minute and five seconds, shown as "01:05". The remaining time is set by hand
    // because no frames run here to count it down.
    lives->RemainRecoverSecond = 65;
    Energy()->ShowEnergy();
    EXPECT_EQ(Text(TopBarType::Energy, "TimeText"), "01:05");
    EXPECT_FALSE(Energy()->InfiniteImage->GetNode()->ActiveSelf());

    // The period began 10 s ago and lasts 7210 s, so 7200 s remain. That agrees with the value
    // given to MLifeManager below and reads "02:00:00", with hours added to the format.
    User()->InfiniteLifeStartTime(kNow - 10);
    User()->InfiniteLifeTimeSpan(7210);
    lives->RemainInfiniteSecond = 7200;
    Energy()->ShowEnergy();
    EXPECT_EQ(Text(TopBarType::Energy, "TimeText"), "02:00:00");
    EXPECT_TRUE(Energy()->InfiniteImage->GetNode()->ActiveSelf());
    // During an infinite period the count gives way to the infinite image, although one life is
    // missing in the profile.
    EXPECT_FALSE(Energy()->EnergyCountText->GetNode()->ActiveSelf());
}

TEST_F(TopBarTest, CoinLabelFollowsEveryGoodsChangeEvenWhileHidden) {
    bar_->ShowTopBar(TopBarType::None);
    EXPECT_EQ(Text(TopBarType::Coin, "numText"), "120");
    User()->GoodsCount().Item(kCoin, 80);
    EXPECT_EQ(Text(TopBarType::Coin, "numText"), "80");
    // A change to another kind of goods arrives as well and must not end up in the coin label.
    User()->GoodsCount().Item(kEnergy, 1);
    EXPECT_EQ(Text(TopBarType::Coin, "numText"), "80");
}

TEST_F(TopBarTest, TapsOpenTheirScreensOrTheFullLivesToast) {
    bar_->ShowTopBar(TopBarType::All);
    // The full lives case has to come first, as the check for an empty panel list would fail once
    // one of the later taps had opened a panel.
    Item(TopBarType::Energy)->button->Invoke();
    EXPECT_TRUE(Manager()->UIList.empty()) << "full lives: no panel";
    ASSERT_NE(Manager()->message.Get(), nullptr);
    EXPECT_EQ(Manager()->message->textMessage->Text(), LanguageTool::Get("full_lives"));

    // With lives missing, the same button opens the lives panel in place of the toast.
    User()->GoodsCount().Item(kEnergy, 1);
    Item(TopBarType::Energy)->button->Invoke();
    EXPECT_NE(Manager()->GetUI(UIModuleEnum::GameLifeSimplePanel), nullptr);

    Item(TopBarType::Coin)->button->Invoke();
    EXPECT_NE(Manager()->GetUI(UIModuleEnum::UIShop), nullptr);
    Item(TopBarType::Setting)->button->Invoke();
    EXPECT_NE(Manager()->GetUI(UIModuleEnum::UISetting), nullptr);
}

TEST_F(TopBarTest, AHomeBarCoinTapTurnsTheHomeScreenToItsShopPage) {
    auto* homeNode = engine::Node::Create("Home");
    auto* home = homeNode->AddComponent<UIHome>();
    home->homeTab = engine::Ref<HomeTab>(homeNode->AddComponent<HomeTab>());
    // Starts at -1 because the shop page is number 0; a callback that never ran would otherwise
    // look like success.
    int page = -1;
    home->homeTab->SelectCallback = [&](int tab) { page = tab; };
    auto* coin = engine::Node::Create("HomeCoin")->AddComponent<CoinTopBarItem>();
    coin->topBarType = TopBarType::Coin;
    coin->isHomeBar = true;
    coin->uiHome = engine::Ref<BaseUI>(home);
    // The item is built by hand and has no bar around it, so its click handler is called directly.
    // The flag isHomeBar sends the tap to the tab of uiHome, where a normal bar opens the shop
    // panel.
    coin->onClick();
    EXPECT_EQ(page, 0);
    EXPECT_EQ(Manager()->GetUI(UIModuleEnum::UIShop), nullptr) << "no shop pop-up from the home bar";
}

TEST_F(TopBarTest, FlyEndsAtTheIconAndPutsBackTheItemsVisibility) {
    bar_->ShowTopBar(TopBarType::None);
    int done = 0;
    bar_->Fly(TopBarType::Energy, {10, 10, 0}, [&] { ++done; });
    EXPECT_TRUE(Shown(TopBarType::Energy)) << "shown while the coin flies";
    // The callback falls between 30 and 70 frames, that is after 0.5 s and before about 1.17 s.
    StepFrames(30);
    EXPECT_EQ(done, 0);
    StepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown(TopBarType::Energy)) << "hidden again, as before";

    // The counter stays at 1 from the first flight. A caller that waits for the callback must
    // therefore pass a type the bar has.
    bar_->Fly(static_cast<TopBarType>(8), {0, 0, 0}, [&] { ++done; });
    StepFrames(70);
    EXPECT_EQ(done, 1) << "a type the bar does not have calls nothing back";
}
