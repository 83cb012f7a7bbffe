#include "data/Purchaser.h"

#include "core/DebugUtil.h"
#include "data/Toast.h"
#include "ui/UIManager.h"

using namespace sdk::store;

void Purchaser::InitializePurchaser() {
    auto builder = ConfigurationBuilder::Instance();
    for (auto& id : ProductIds) builder.AddProduct(id, ProductType::Consumable, {{GooglePlay, id}, {AppleAppStore, id}});
    Store::Initialize(this, builder);
}

void Purchaser::Purchase(const Framework::Tables::TableStore& row) {
    const std::string storeId = row.StoreId.value_or("");
    DebugUtil::Log("Purchaser Purchasing id:{0}", storeId);
    if (initSucess && m_Controller) {
        if (auto* ui = UIManager::Inst()) ui->showWaiting();
        DebugUtil::Log("Purchaser ConfGoldShop :{0}", storeId);
        m_Controller->InitiatePurchase(storeId);
        return;
    }
    ShowToast("pay_init_error");
    InitializePurchaser();
}

void Purchaser::OnInitialized(std::shared_ptr<StoreController> controller, std::shared_ptr<ExtensionProvider>) {
    m_Controller = std::move(controller);
    initSucess = true;
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
    initSucess = false;
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            ShowToast("billing_disabled");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            ShowToast("no_products");
            break;
        case InitializationFailureReason::AppNotKnown:
            ShowToast("pay_init_error");
            break;
        case InitializationFailureReason::Other:
            break;
    }
}

ProcessingResult Purchaser::ProcessPurchase(const Product& product) {
    if (auto* ui = UIManager::Inst()) ui->hideWaiting();
    DebugUtil::Log("Purchaser storeId:" + product.definition.id);
    return ProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Product&, PurchaseFailureReason reason) {
    if (auto* ui = UIManager::Inst()) ui->hideWaiting();
    if (reason != PurchaseFailureReason::UserCancelled) ShowToast("pay_fail_pls_try");
}

void Purchaser::OnDestroy() {
    Store::Detach(this);
    D_Singleton<Purchaser>::OnDestroy();
}
