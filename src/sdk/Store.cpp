/*
 * Plays an in-app purchase store, including payments that are held and processes that die midway.
 * Initialize registers the one listener, gives it a controller and redelivers unfinished
 * purchases; InitiatePurchase then goes through Deliver, which settles the outcome, and Process,
 * which asks the listener whether the purchase is complete. A purchase left pending stays so until
 * ConfirmPendingPurchase. Pending and held purchases and the next transaction number are saved in
 * the store's own preferences, so they come back after a restart.
 */
#include "sdk/Store.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Prefs.h"
#include "sdk/Deferred.h"

namespace sdk::store {
namespace {

// The store's own record, beside the game's preferences: it outlives a killed game.
constexpr const char* kSavedStore = "SdkStore";

// A purchase is held while its payment is outstanding, pending once the listener has been offered
// it but hasn't finished it, and completed at the end. Held, pending and nextTransaction are
// saved; the rest starts afresh with each new State.
struct State {
    Store::Script script;
    StoreListener* listener = nullptr;
    int initCount = 0;
    int nextTransaction = 1;
    std::vector<ProductDefinition> declared;
    std::vector<std::string> completed;
    std::vector<Product> pending;
    std::vector<Product> held;
};

engine::PerRun<State> state;

engine::PrefsStore& Saved() { return engine::Engine::Current().Prefs(kSavedStore); }

void ReadList(const char* key, std::vector<Product>& into) {
    const std::string text = Saved().GetString(key, "[]");
    // Parsing without exceptions gives a discarded value for bad text, which isn't an array and so
    // ends in the warning below. Within a good array, entries lacking a string id or transaction
    // are skipped one by one.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        engine::Log::Warning(std::string("Store: unreadable record of ") + key + " purchases, starting without it");
        return;
    }
    for (const auto& entry : doc) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("transaction") ||
            !entry["transaction"].is_string())
            continue;
        Product product;
        product.definition.id = entry["id"].get<std::string>();
        product.transactionId = entry["transaction"].get<std::string>();
        into.push_back(std::move(product));
    }
}

void WriteList(const char* key, const std::vector<Product>& list) {
    auto doc = nlohmann::json::array();
    // Only the id and the transaction are written; the rest of the definition is filled in again
    // by Defined from what the game declares.
    for (const auto& p : list) doc.push_back({{"id", p.definition.id}, {"transaction", p.transactionId}});
    Saved().SetString(key, doc.dump());
}

State Load() {
    State s;
    // Restored so that a transaction id isn't used twice across runs; a stored value below 1 is
    // raised to 1.
    s.nextTransaction = std::max(1, Saved().GetInt("NextTransaction", 1));
    ReadList("Pending", s.pending);
    ReadList("Held", s.held);
    return s;
}

void Save(const State& s) {
    Saved().SetInt("NextTransaction", s.nextTransaction);
    WriteList("Pending", s.pending);
    WriteList("Held", s.held);
    Saved().Save();
}

State& S() {
    // Load builds a State of its own and must not call S(), since it runs to create the very
    // object S() returns.
    return state.Get(Load);
}

void Erase(std::vector<Product>& list, const std::string& transactionId) {
    std::erase_if(list, [&](const Product& p) { return p.transactionId == transactionId; });
}

// The declared definition of a product remembered by id only.
Product Defined(Product product) {
    // An id that isn't declared any more keeps its bare definition.
    for (const auto& d : S().declared)
        if (d.id == product.definition.id) product.definition = d;
    return product;
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::map<std::string, std::string> storeIds) {
    products_.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

void StoreController::InitiatePurchase(const std::string& productId) {
    // Uses the controller's own product list, fixed when Initialize was called, not the latest
    // declared one.
    Store::Deliver(productId, products_);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    auto& s = S();
    auto it = std::find_if(s.pending.begin(), s.pending.end(),
                           [&](const Product& p) { return p.transactionId == product.transactionId; });
    // An unknown or already confirmed transaction is ignored, so confirming twice records it once.
    if (it == s.pending.end()) return;
    s.completed.push_back(it->transactionId);
    s.pending.erase(it);
    Save(s);
}

void Store::Initialize(StoreListener* listener, const ConfigurationBuilder& builder) {
    auto& s = S();
    s.listener = listener;
    ++s.initCount;
    s.declared = builder.Products();
    auto failure = s.script.initFailure;
    auto products = builder.Products();
    Defer(s.script.initDelayFrames, [listener, failure, products] {
        // The listener may have been detached or replaced during the delay. The pointer is only
        // compared before this check passes, so a listener that detached before being destroyed
        // isn't touched.
        if (S().listener != listener || !listener) return;
        if (failure) {
            listener->OnInitializeFailed(*failure);
            return;
        }
        // Comes before the redelivery so that the listener has its controller, and can confirm
        // purchases, when they arrive.
        listener->OnInitialized(std::make_shared<StoreController>(products), std::make_shared<ExtensionProvider>());
        // Every purchase paid and not completed, and every held payment, comes again.
        std::vector<Product> again = S().pending;
        // The loop works on a copy because Process removes from and adds to pending as it goes.
        again.insert(again.end(), S().held.begin(), S().held.end());
        S().held.clear();
        for (const auto& product : again) {
            // Checked for each purchase, as the listener may detach itself while handling the one
            // before.
            if (S().listener != listener) return;
            engine::Log::Info("Store: unfinished purchase " + product.transactionId + " of " + product.definition.id);
            Process(listener, Defined(product));
        }
    });
}

void Store::Process(StoreListener* listener, const Product& product) {
    const ProcessingResult result = listener->ProcessPurchase(product);
    auto& s = S();
    // A redelivered purchase is still in pending, so it is removed before being filed again. If T3
    // comes again and the listener answers Complete, T3 leaves pending and joins completed; with
    // any other answer it is back in pending once, not twice.
    Erase(s.pending, product.transactionId);
    if (s.script.killAfterProcess) {
        // The answer never arrives: the purchase stays unfinished. A process dies once.
        s.script.killAfterProcess = false;
        s.pending.push_back(product);
        // Saved before kill runs, since nothing after it can be relied on; the next Initialize
        // finds the purchase in the record.
        Save(s);
        if (auto kill = s.script.kill) kill();
        return;
    }
    if (result == ProcessingResult::Complete)
        s.completed.push_back(product.transactionId);
    else
        s.pending.push_back(product);
    Save(s);
}

void Store::Detach(StoreListener* listener) {
    // Only the current listener can clear the slot, so an old one going away late doesn't unhook
    // its successor. Has() avoids loading the state just to detach.
    if (state.Has() && S().listener == listener) S().listener = nullptr;
}

void Store::Deliver(const std::string& productId, const std::vector<ProductDefinition>& known) {
    auto& s = S();
    Product product;
    auto it = std::find_if(known.begin(), known.end(), [&](const ProductDefinition& d) { return d.id == productId; });
    std::optional<PurchaseFailureReason> failure = s.script.purchaseFailure;
    // A product the controller doesn't know fails as unavailable, overriding the scripted failure,
    // and gets no transaction id. A known one uses up a number even if the purchase then fails:
    // when nextTransaction is 4 it becomes T4 and the next is T5.
    if (it == known.end()) {
        product.definition.id = productId;
        failure = PurchaseFailureReason::ProductUnavailable;
    } else {
        product.definition = *it;
        product.transactionId = "T" + std::to_string(s.nextTransaction++);
    }
    // A scripted failure wins over holding. A held payment is reported to the listener as a
    // failure with PaymentPending, yet it stays in held for ReleaseHeld or the next Initialize to
    // deliver.
    if (!failure && s.script.holdPayment) {
        s.held.push_back(product);
        failure = PurchaseFailureReason::PaymentPending;
    }
    // Saved before the answer is deferred, so the used number and a held payment are on record
    // even if the game ends during the delay.
    Save(s);
    StoreListener* listener = s.listener;
    Defer(s.script.purchaseDelayFrames, [listener, failure, product] {
        if (S().listener != listener || !listener) return;
        if (failure) {
            listener->OnPurchaseFailed(product, *failure);
            return;
        }
        Process(listener, product);
    });
}

void Store::ReleaseHeld() {
    // The list is emptied and saved before delivery, so the loop walks its own copy and a payment
    // held meanwhile waits for the next release.
    auto held = std::exchange(S().held, {});
    Save(S());
    for (const auto& product : held)
        if (StoreListener* listener = S().listener) Process(listener, product);
}

bool Store::ScriptPurchase(const std::string& outcome) {
    auto& script = S().script;
    // All three switches are cleared first so that outcomes don't pile up: after pending, the word
    // killed holds nothing back. The word bought needs no more than this reset.
    script.purchaseFailure.reset();
    script.holdPayment = false;
    script.killAfterProcess = false;
    if (outcome == "cancelled")
        script.purchaseFailure = PurchaseFailureReason::UserCancelled;
    else if (outcome == "failed")
        script.purchaseFailure = PurchaseFailureReason::PaymentDeclined;
    else if (outcome == "pending")
        script.holdPayment = true;
    else if (outcome == "killed")
        script.killAfterProcess = true;
    else if (outcome != "bought")
        return false;
    return true;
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
    // Not part of the saved record, so it lists only what was completed since this State was
    // loaded.
    return S().completed;
}

const std::vector<Product>& Store::PendingPurchases() {
    return S().pending;
}

const std::vector<Product>& Store::HeldPurchases() {
    return S().held;
}

}  // namespace sdk::store
