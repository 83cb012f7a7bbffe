#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "core/TableCells.h"
#include "sdk/Store.h"
#include "tables/TableStore.h"

// The client of the platform's store: declares the game's consumable products at start-up and
// receives the store's answers.
class Purchaser final : public D_Singleton<Purchaser>, public sdk::store::StoreListener {
public:
    static inline const std::vector<std::string> ProductIds = {"gold1", "gold2", "gold3",  "gold4",
                                                                "gold5", "gold6", "gold7",  "gold8",
                                                                "gold9", "gold10", "gold11", "gold12"};

    // The server activity whose racing state the payment event reports.
    static inline const std::string StarRaceActivity = "psr";

    // True once the store has reported a successful initialisation.
    bool initSucess = false;
    std::shared_ptr<sdk::store::StoreController> m_Controller;

    // Declares the twelve products, each under the same id in both stores, and starts the store.
    void InitializePurchaser();
    // Buys the row's product once the store is ready; otherwise tells the player and starts the store
    // again, and the purchase is dropped.
    void Purchase(const Framework::Tables::TableStore& row);

    void OnInitializeFailed(sdk::store::InitializationFailureReason reason) override;
    // The row's content goods in order, then its coins.
    static Dic_int_int GainedGoods(const Framework::Tables::TableStore& row);

    // Credits the row's goods, coins bought, paid total and transaction, saves the profile, shows the
    // reward cards and only then answers complete. A transaction credited before is only completed; a
    // product without a row is completed with nothing credited; before the profile is read the store
    // waits (see m_Waiting).
    sdk::store::ProcessingResult ProcessPurchase(const sdk::store::Product& product) override;
    void OnPurchaseFailed(const sdk::store::Product& product, sdk::store::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<sdk::store::StoreController> controller,
                       std::shared_ptr<sdk::store::ExtensionProvider> extensions) override;

    // Purchases handed over before the profile and tables were ready; credited and confirmed to the
    // store in the first frame they are.
    std::vector<sdk::store::Product> m_Waiting;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static bool ReadyToCredit();
    sdk::store::ProcessingResult Credit(const sdk::store::Product& product);
};
