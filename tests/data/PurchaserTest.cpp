#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/Purchaser.h"
#include "sdk/Store.h"
#include "support/EngineFixture.h"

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
    EXPECT_TRUE(Manager()->initSucess);
    ASSERT_TRUE(Manager()->m_Controller);
    EXPECT_EQ(Manager()->m_Controller->Products().size(), 12u);
}

TEST_F(PurchaserTest, ReadyOnlyOnceTheStoreAnswers) {
    Store::Scripted().initDelayFrames = 3;
    Manager()->InitializePurchaser();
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
        Manager()->initSucess = true;
        Store::Scripted().initFailure = reason;
        Manager()->InitializePurchaser();
        EXPECT_FALSE(Manager()->initSucess);
        EXPECT_EQ(log_->Contains("[I]> Toast: " + toast), !toast.empty());
        EXPECT_EQ(log_->ContainsSubstring("Toast:"), !toast.empty());
    }
}

TEST_F(PurchaserTest, PurchaseFailureToastsUnlessCancelled) {
    Manager()->InitializePurchaser();
    Store::Scripted().purchaseFailure = PurchaseFailureReason::UserCancelled;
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

TEST_F(PurchaserTest, APurchaseIsNotAnsweredCompleteBeforeItIsCredited) {
    Manager()->InitializePurchaser();
    Manager()->m_Controller->InitiatePurchase("gold3");
    EXPECT_TRUE(Store::CompletedTransactions().empty());
    ASSERT_EQ(Store::PendingPurchases().size(), 1u);
    EXPECT_EQ(Store::PendingPurchases()[0].definition.id, "gold3");
}

}  // namespace
