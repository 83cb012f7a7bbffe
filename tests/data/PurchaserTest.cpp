/*
 * Drives Purchaser against a scripted store, from declaring the products to crediting what was
 * bought. The first fixture covers starting the store, its failures and purchases made too early.
 * The second boots the shipped tables with preferences on disk, and checks that a purchase is
 * credited once, even across a kill and restart or a late profile. A purchase stays pending with
 * the store until Purchaser has credited it and reports it complete, and the stored transaction
 * ids are what stop a second credit. Store behaviour is set through Store::Scripted() or
 * ScriptPurchase() before the call that meets it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/Purchaser.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "screens/GameRewardCardPanel.h"
#include "sdk/Store.h"
#include "support/EngineFixture.h"
#include "tables/Table.h"
#include "ui/PanelTestKit.h"

using namespace sdk::store;

namespace {

class PurchaserTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
    }
    Purchaser* Manager() { return Purchaser::Inst(); }
};

TEST_F(PurchaserTest, DeclaresTheTwelveConsumablesInBothStores) {
    Manager()->InitializePurchaser();
    const auto& products = Store::DeclaredProducts();
    ASSERT_EQ(products.size(), 12u);
    for (size_t i = 0; i < products.size(); ++i) {
        auto id = "gold" + std::to_string(i + 1);
        EXPECT_EQ(products[i].id, id);
        EXPECT_EQ(products[i].type, ProductType::Consumable);
        EXPECT_EQ(products[i].storeIds, (std::map<std::string, std::string>{{GooglePlay, id}, {AppleAppStore, id}}));
    }
    // With no delay scripted the store answers inside InitializePurchaser(), so no frame has to
    // pass first.
    EXPECT_TRUE(Manager()->initSucess);
    ASSERT_TRUE(Manager()->m_Controller);
    EXPECT_EQ(Manager()->m_Controller->Products().size(), 12u);
}

TEST_F(PurchaserTest, ReadyOnlyOnceTheStoreAnswers) {
    Store::Scripted().initDelayFrames = 3;
    Manager()->InitializePurchaser();
    // With a delay of 3, two frames must leave the purchaser unready and the third makes it ready.
    StepFrames(2);
    EXPECT_FALSE(Manager()->initSucess);
    StepFrames(1);
    EXPECT_TRUE(Manager()->initSucess);
}

TEST_F(PurchaserTest, FailedInitialisationTellsThePlayerWhy) {
    const std::vector<std::pair<InitializationFailureReason, std::string>> cases = {
        {InitializationFailureReason::PurchasingUnavailable, "billing_disabled"},
        {InitializationFailureReason::NoProductsAvailable, "no_products"},
        {InitializationFailureReason::AppNotKnown, "pay_init_error"},
        {InitializationFailureReason::Other, ""},
    };
    for (const auto& [reason, toast] : cases) {
        SCOPED_TRACE(toast);
        log_->Clear();
        // Set to true by hand so that the check below proves a failed start turns it off, instead
        // of finding it false already.
        Manager()->initSucess = true;
        Store::Scripted().initFailure = reason;
        Manager()->InitializePurchaser();
        EXPECT_FALSE(Manager()->initSucess);
        EXPECT_EQ(log_->Contains("[I]> Toast: " + toast), !toast.empty());
        // The reason Other has no text, and for it no toast at all may appear, not even an empty
        // one.
        EXPECT_EQ(log_->ContainsSubstring("Toast:"), !toast.empty());
    }
}

TEST_F(PurchaserTest, PurchaseFailureToastsUnlessCancelled) {
    Manager()->InitializePurchaser();
    Store::Scripted().purchaseFailure = PurchaseFailureReason::UserCancelled;
    // Goes straight to the store controller, past Purchaser::Purchase(), so the toast can come
    // only from the failure callback.
    Manager()->m_Controller->InitiatePurchase("gold1");
    EXPECT_FALSE(log_->ContainsSubstring("Toast:"));
    Store::Scripted().purchaseFailure = PurchaseFailureReason::PaymentDeclined;
    Manager()->m_Controller->InitiatePurchase("gold1");
    EXPECT_TRUE(log_->Contains("[I]> Toast: pay_fail_pls_try"));
}

TEST_F(PurchaserTest, PurchaseBeforeTheStoreIsReadyStartsItAgain) {
    Store::Scripted().initFailure = InitializationFailureReason::Other;
    Manager()->InitializePurchaser();
    Framework::Tables::TableStore row;
    row.StoreId = "gold2";
    // Clears the scripted failure so that the restart triggered by Purchase() succeeds. That makes
    // two initialisations in all, and the player has to buy again.
    Store::Scripted().initFailure.reset();
    Manager()->Purchase(row);
    EXPECT_TRUE(log_->Contains("[I]> Toast: pay_init_error"));
    EXPECT_EQ(Store::InitializeCount(), 2);
    EXPECT_TRUE(Manager()->initSucess);
    EXPECT_TRUE(Store::PendingPurchases().empty()) << "the purchase itself is dropped";

    Manager()->Purchase(row);
    EXPECT_TRUE(log_->Contains("[I]> Purchaser ConfGoldShop :gold2"));
    ASSERT_EQ(Store::PendingPurchases().size(), 1u);
}

TEST_F(PurchaserTest, APurchaseBeforeTheProfileIsReadStaysWithTheStore) {
    Manager()->InitializePurchaser();
    // This fixture never marks the storage as read, so Purchaser has nowhere to credit and must
    // leave the transaction open. The store keeps it for a later delivery.
    Manager()->m_Controller->InitiatePurchase("gold3");
    EXPECT_TRUE(Store::CompletedTransactions().empty());
    ASSERT_EQ(Store::PendingPurchases().size(), 1u);
    EXPECT_EQ(Store::PendingPurchases()[0].definition.id, "gold3");
}

}  // namespace

// ---- crediting, over the shipped store table

namespace {

namespace fs = std::filesystem;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableStore;

// Preferences on disk, so a "killed" game can be started again from what it had written.
class PurchaseCreditTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Starts the engine again with file preferences, before the game boots, so that what the
        // boot and the purchases save ends up in prefs.json.
        StartEngine(FileOptions());
        BootShippedGame(1'700'000'000);
        StartStore();
        // Unlimited lives are time, not a count: the seconds granted are summed here.
        addInfiniteLife_ = UserInfo::lives.addInfiniteLife;
        // Wraps the existing handler instead of replacing it: the seconds are counted and the
        // lives are still granted.
        UserInfo::lives.addInfiniteLife = [this](int seconds) {
            unlimitedSeconds_ += seconds;
            if (addInfiniteLife_) addInfiniteLife_(seconds);
        };
    }
    void TearDown() override {
        // The handler is static and the wrapper holds this fixture's pointer, so it has to be put
        // back before the fixture is destroyed.
        UserInfo::lives.addInfiniteLife = addInfiniteLife_;
        PanelTest::TearDown();
    }
    engine::EngineOptions FileOptions() const {
        auto o = Options();
        o.memoryPrefs = false;
        return o;
    }
    std::string PrefsFile() const { return temp_->Path() + "/persistent/prefs.json"; }
    void StartStore() {
        GameConfig::Inst()->DebugEnable = true;
        Purchaser::Inst()->InitializePurchaser();
        StepFrames(1);
    }
    // The game as a kill leaves it: the engine goes, the preferences file goes back to the copy.
    void RestartFrom(const std::string& copy) {
        // The order matters. The old engine goes first so that it can't write over the restored
        // file, and the file is in place before the new engine starts. Tables and storage are
        // loaded before the store, because the store hands over pending purchases as it starts and
        // crediting them needs both.
        engine_.reset();
        fs::copy_file(copy, PrefsFile(), fs::copy_options::overwrite_existing);
        StartEngine(FileOptions());
        StartBundles();
        Table::Init();
        StorageManager::Inst()->Init();
        StartStore();
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    // Hours of unlimited lives one of the goods gives; 0 for other goods.
    static int Hours(int goodsId) {
        auto& ids = Table::GoodsId;
        if (goodsId == ids.InfiniteEnergy1H()) return 1;
        if (goodsId == ids.InfiniteEnergy6H()) return 6;
        if (goodsId == ids.InfiniteEnergy12H()) return 12;
        if (goodsId == ids.InfiniteEnergy24H()) return 24;
        return 0;
    }
    // Shared key under which Counts() and Plus() put unlimited-life goods, so that goods of
    // different lengths add up in one entry.
    static constexpr int kUnlimitedSeconds = -1;
    // The player's holdings of the goods; unlimited-life goods count as the seconds of unlimited lives granted.
    std::map<int, int> Counts(const Dic_int_int& goods) {
        std::map<int, int> out;
        // Only the ids matter here; the amounts in goods are ignored, as the result is what the
        // player holds now.
        for (const auto& [id, n] : goods) {
            if (Hours(id))
                out[kUnlimitedSeconds] = unlimitedSeconds_;
            else
                out[id] = user()->GetGoodsCount(id);
        }
        return out;
    }
    std::function<void(int)> addInfiniteLife_;
    // Belongs to the fixture and not to the engine, so it keeps its total through RestartFrom()
    // and a second credit after a restart would show up.
    int unlimitedSeconds_ = 0;
    static std::map<int, int> Plus(std::map<int, int> counts, const Dic_int_int& goods) {
        // Two of the 6-hour goods add 2 * 6 * 3600 = 43200 seconds under the shared key, while
        // five of an ordinary item add 5 under its own id.
        for (const auto& [id, n] : goods) counts[Hours(id) ? kUnlimitedSeconds : id] += Hours(id) ? n * Hours(id) * 3600 : n;
        return counts;
    }
    void Buy(const TableStore& row) {
        Purchaser::Inst()->Purchase(row);
        // Gives the store's answer and the crediting frames to run in before the caller checks
        // anything.
        StepFrames(2);
    }
    // Closes the reward cards the purchase opened, as the player would.
    void CollectCards() {
        auto* cards = dynamic_cast<GameRewardCardPanel*>(Manager()->GetUI(GameRewardCardPanel::kPath));
        // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
        ASSERT_NE(cards, nullptr);
        // The page count is read once, before the first click, and each page takes one click. The
        // frames that follow let the panel close.
        for (int page = cards->pageCount(); page > 0; --page) cards->CollectClick();
        StepFrames(60);
        EXPECT_EQ(Manager()->GetUI(GameRewardCardPanel::kPath), nullptr);
    }
};

TEST_F(PurchaseCreditTest, EveryProductCreditsItsGoodsOnceAndTheCardsOnlyShowThem) {
    ASSERT_EQ(TableStore::GetAll().size(), 12u);
    for (const auto& row : TableStore::GetAll()) {
        SCOPED_TRACE(*row->StoreId);
        const Dic_int_int goods = Purchaser::GainedGoods(*row);
        // Worked out before buying, from what the player holds at that moment, since goods, pay
        // total and coins pile up from one product to the next.
        const auto expected = Plus(Counts(goods), goods);
        const int paid = user()->PayTotal() + row->Price;
        const int bought = stored()->PurchaseCoinsAmount() + row->Coin;
        Buy(*row);
        // Guards the back() call on the next line, which is undefined on an empty list.
        ASSERT_FALSE(sdk::store::Store::CompletedTransactions().empty());
        EXPECT_TRUE(stored()->PurchaseTransactions().ContainsKey(sdk::store::Store::CompletedTransactions().back()));
        EXPECT_EQ(Counts(goods), expected);
        EXPECT_EQ(user()->PayTotal(), paid);
        EXPECT_EQ(stored()->PurchaseCoinsAmount(), bought);
        EXPECT_TRUE(stored()->HasFirstPurchase());
        // A count above 0 would mean that a waiting display was opened for the purchase and not
        // closed again.
        EXPECT_EQ(Manager()->showWaitingCount, 0);
        CollectCards();
        EXPECT_EQ(Counts(goods), expected) << "the cards only show what was credited";
        EXPECT_EQ(stored()->PurchaseCoinsAmount(), bought);
    }
    EXPECT_TRUE(sdk::store::Store::PendingPurchases().empty());
}

TEST_F(PurchaseCreditTest, AGameKilledBeforeCompletingIsNotCreditedAgainWhenTheStoreHandsThePurchaseOver) {
    const std::string copy = temp_->Path() + "/killed.json";
    for (int i = 1; i <= 12; ++i) {
        const auto row = *TableStore::Get(i);
        SCOPED_TRACE(*row.StoreId);
        const Dic_int_int goods = Purchaser::GainedGoods(row);
        const auto expected = Plus(Counts(goods), goods);
        const int paid = user()->PayTotal() + row.Price;
        auto& script = sdk::store::Store::Scripted();
        script.killAfterProcess = true;
        // Runs after Purchaser has processed the purchase and before the store completes it. The
        // copied file therefore holds the credit, while the store still lists the purchase as
        // pending.
        script.kill = [&] { fs::copy_file(PrefsFile(), copy, fs::copy_options::overwrite_existing); };
        Buy(row);
        ASSERT_TRUE(fs::exists(copy));
        ASSERT_EQ(sdk::store::Store::PendingPurchases().size(), 1u);
        // Taken as a copy, because the restart empties the pending list this id comes from.
        const std::string transaction = sdk::store::Store::PendingPurchases()[0].transactionId;

        RestartFrom(copy);
        // Removed so that the exists check in the next round proves a new copy was made, not one
        // left from the product before.
        fs::remove(copy);
        EXPECT_TRUE(log_->Contains("[I]> Purchaser: " + transaction + " was credited before"));
        // The goods come from the restored preferences, credited before the kill. The second
        // delivery finds the transaction id there and adds nothing, so the totals match a single
        // purchase.
        EXPECT_EQ(Counts(goods), expected);
        EXPECT_EQ(user()->PayTotal(), paid);
        EXPECT_TRUE(sdk::store::Store::PendingPurchases().empty()) << "completed at the second delivery";
        const auto& done = sdk::store::Store::CompletedTransactions();
        EXPECT_NE(std::find(done.begin(), done.end(), transaction), done.end());
    }
}

TEST_F(PurchaseCreditTest, CancelledFailedAndHeldPurchasesCreditNothing) {
    const auto row = *TableStore::Get(1);
    const Dic_int_int goods = Purchaser::GainedGoods(row);
    const auto before = Counts(goods);
    struct Case {
        std::string outcome, toast;
    };
    // Only the failed outcome shows a toast. A cancelled purchase and one still waiting for
    // payment stay quiet, and none of the three may leave a transaction id behind.
    for (const Case& c : std::vector<Case>{{"cancelled", ""}, {"failed", "pay_fail_pls_try"}, {"pending", ""}}) {
        SCOPED_TRACE(c.outcome);
        log_->Clear();
        ASSERT_TRUE(sdk::store::Store::ScriptPurchase(c.outcome));
        Buy(row);
        EXPECT_EQ(Counts(goods), before);
        EXPECT_EQ(user()->PayTotal(), 0);
        EXPECT_FALSE(stored()->HasFirstPurchase());
        EXPECT_EQ(stored()->PurchaseTransactions().Count(), 0u);
        EXPECT_EQ(Manager()->showWaitingCount, 0);
        EXPECT_EQ(log_->ContainsSubstring("Toast:"), !c.toast.empty());
        if (!c.toast.empty()) {
            EXPECT_TRUE(log_->Contains("[I]> Toast: " + c.toast));
        }
    }
    EXPECT_EQ(Manager()->GetUI(GameRewardCardPanel::kPath), nullptr);

    // The held payment goes through once it is approved, and is credited then.
    ASSERT_EQ(sdk::store::Store::HeldPurchases().size(), 1u);
    // Delivers the held purchase within the call, so the goods are checked without stepping a
    // frame.
    sdk::store::Store::ReleaseHeld();
    EXPECT_EQ(Counts(goods), Plus(before, goods));
    EXPECT_TRUE(sdk::store::Store::HeldPurchases().empty());
    EXPECT_TRUE(sdk::store::Store::PendingPurchases().empty());
}

TEST_F(PurchaseCreditTest, AProductWithoutARowIsCompletedWithNothingCredited) {
    sdk::store::Product product;
    product.definition.id = "gold99";
    product.transactionId = "T-unknown";
    // Handed over directly, as the store declares no such product. Complete lets the store close
    // the transaction; a pending answer would leave it open with no row to ever credit it from.
    EXPECT_EQ(Purchaser::Inst()->ProcessPurchase(product), ProcessingResult::Complete);
    EXPECT_EQ(user()->PayTotal(), 0);
    EXPECT_FALSE(stored()->HasFirstPurchase());
    EXPECT_FALSE(log_->ContainsSubstring("PaySuccess"));
}

}  // namespace

namespace {

TEST_F(PurchaseCreditTest, APurchaseHandedOverBeforeTheProfileIsReadIsCreditedOnceItIs) {
    // The fixture has already booted with the profile read, so the flag is turned back to act out
    // a purchase arriving too early.
    StorageManager::Inst()->SetInitedForTest(false);
    Purchaser::Inst()->m_Controller->InitiatePurchase("gold2");
    StepFrames(2);
    ASSERT_EQ(sdk::store::Store::PendingPurchases().size(), 1u);
    StorageManager::Inst()->SetInitedForTest(true);
    // Read while the purchase is still waiting, so it is the balance without the purchased coins.
    const int coins = user()->Coins();
    // No new call to the store or to Purchaser is made: once the flag is set, stepping frames is
    // enough for the waiting purchase to be credited and confirmed.
    StepFrames(2);
    EXPECT_EQ(user()->Coins(), coins + TableStore::Get(2)->Coin);
    EXPECT_TRUE(sdk::store::Store::PendingPurchases().empty()) << "confirmed to the store once credited";
    // Further frames must not credit the same purchase again, so the balance has to stay where it
    // was.
    StepFrames(2);
    EXPECT_EQ(user()->Coins(), coins + TableStore::Get(2)->Coin);
}

}  // namespace
