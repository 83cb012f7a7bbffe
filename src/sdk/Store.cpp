#include "sdk/Store.h"

#include <algorithm>
#include <utility>

#include "engine/PerRun.h"
#include "sdk/Deferred.h"

namespace sdk::store {
namespace {

struct State {
    Store::Script script;
    StoreListener* listener = nullptr;
    int initCount = 0;
    int nextTransaction = 1;
    std::vector<ProductDefinition> declared;
    std::vector<std::string> completed;
    std::vector<Product> pending;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::map<std::string, std::string> storeIds) {
    products_.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

void StoreController::InitiatePurchase(const std::string& productId) {
    Store::Deliver(productId, products_);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    auto& s = S();
    auto it = std::find_if(s.pending.begin(), s.pending.end(),
                           [&](const Product& p) { return p.transactionId == product.transactionId; });
    if (it == s.pending.end()) return;
    s.completed.push_back(it->transactionId);
    s.pending.erase(it);
}

void Store::Initialize(StoreListener* listener, const ConfigurationBuilder& builder) {
    auto& s = S();
    s.listener = listener;
    ++s.initCount;
    s.declared = builder.Products();
    auto failure = s.script.initFailure;
    auto products = builder.Products();
    Defer(s.script.initDelayFrames, [listener, failure, products] {
        if (S().listener != listener || !listener) return;
        if (failure)
            listener->OnInitializeFailed(*failure);
        else
            listener->OnInitialized(std::make_shared<StoreController>(products),
                                    std::make_shared<ExtensionProvider>());
    });
}

void Store::Detach(StoreListener* listener) {
    if (state.Has() && S().listener == listener) S().listener = nullptr;
}

void Store::Deliver(const std::string& productId, const std::vector<ProductDefinition>& known) {
    auto& s = S();
    Product product;
    auto it = std::find_if(known.begin(), known.end(), [&](const ProductDefinition& d) { return d.id == productId; });
    std::optional<PurchaseFailureReason> failure = s.script.purchaseFailure;
    if (it == known.end()) {
        product.definition.id = productId;
        failure = PurchaseFailureReason::ProductUnavailable;
    } else {
        product.definition = *it;
        product.transactionId = "T" + std::to_string(s.nextTransaction++);
    }
    StoreListener* listener = s.listener;
    Defer(s.script.purchaseDelayFrames, [listener, failure, product] {
        if (S().listener != listener || !listener) return;
        if (failure) {
            listener->OnPurchaseFailed(product, *failure);
            return;
        }
        if (listener->ProcessPurchase(product) == ProcessingResult::Complete)
            S().completed.push_back(product.transactionId);
        else
            S().pending.push_back(product);
    });
}

Store::Script& Store::Scripted() {
    return S().script;
}

int Store::InitializeCount() {
    return S().initCount;
}

const std::vector<ProductDefinition>& Store::DeclaredProducts() {
    return S().declared;
}

const std::vector<std::string>& Store::CompletedTransactions() {
    return S().completed;
}

const std::vector<Product>& Store::PendingPurchases() {
    return S().pending;
}

}  // namespace sdk::store
