#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::store {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Other };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
    // Not failed: the payment waits (for approval) and the purchase comes later to be processed.
    PaymentPending
};
enum class ProcessingResult { Complete, Pending };

inline const std::string GooglePlay = "GooglePlay";
inline const std::string AppleAppStore = "AppleAppStore";

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // Store name to the product's id in that store.
    std::map<std::string, std::string> storeIds;
};

struct Product {
    ProductDefinition definition;
    std::string transactionId;
};

// The products to declare, built on the store's standard module.
class ConfigurationBuilder final {
public:
    static ConfigurationBuilder Instance() { return {}; }
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds = {});
    const std::vector<ProductDefinition>& Products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

// Handed over on a successful initialisation; starts purchases.
class StoreController final {
public:
    explicit StoreController(std::vector<ProductDefinition> products) : products_(std::move(products)) {}
    const std::vector<ProductDefinition>& Products() const { return products_; }
    // The outcome reaches the listener later, as scripted; an unknown id fails with ProductUnavailable.
    void InitiatePurchase(const std::string& productId);
    // Completes a purchase the listener left pending.
    void ConfirmPendingPurchase(const Product& product);

private:
    std::vector<ProductDefinition> products_;
};

class ExtensionProvider final {};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<ExtensionProvider> extensions) = 0;
};

// The in-app store stand-in. Outcomes are scripted by tests and headless runs; by default everything
// succeeds at once. Like a real store it keeps every purchase it has not heard "complete" for (in its
// own preferences file, so across runs) and hands each to the listener again after the next
// successful initialisation.
class Store final {
public:
    struct Script {
        std::optional<InitializationFailureReason> initFailure;
        int initDelayFrames = 0;
        // Cancelled by the player (UserCancelled) or failed for another reason.
        std::optional<PurchaseFailureReason> purchaseFailure;
        int purchaseDelayFrames = 0;
        // The payment waits (for approval): the listener hears PaymentPending now and gets the purchase
        // to process at ReleaseHeld or the next start.
        bool holdPayment = false;
        // The game dies after processing and before the store hears the answer: the purchase stays
        // unfinished and kill runs (a test keeps what is on disk; the executable ends the process).
        bool killAfterProcess = false;
        std::function<void()> kill;
    };

    // The listener must stay alive or be detached before it goes.
    static void Initialize(StoreListener* listener, const ConfigurationBuilder& builder);
    static void Detach(StoreListener* listener);

    static Script& Scripted();
    static int InitializeCount();
    static const std::vector<ProductDefinition>& DeclaredProducts();
    // Transaction ids the listener answered Complete for, or that were confirmed later.
    static const std::vector<std::string>& CompletedTransactions();
    // Purchases paid and not completed: answered Pending, or whose answer was lost.
    static const std::vector<Product>& PendingPurchases();
    // Payments held by holdPayment.
    static const std::vector<Product>& HeldPurchases();
    // The held payments go through now, each as a purchase to process.
    static void ReleaseHeld();
    // Sets the script from a word: bought, cancelled, failed, pending or killed. False for another word.
    static bool ScriptPurchase(const std::string& outcome);

private:
    friend class StoreController;
    static void Deliver(const std::string& productId, const std::vector<ProductDefinition>& known);
    static void Process(StoreListener* listener, const Product& product);
};

}  // namespace sdk::store
