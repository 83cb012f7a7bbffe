/*
 * Carries a purchase from the request to the saved profile. InitializePurchaser registers this
 * object as the store's listener, and OnInitialized delivers the controller that Purchase needs.
 * The store then answers in ProcessPurchase, which credits at once through Credit or, while
 * profile or tables are not ready, parks the product in m_Waiting and answers pending. OnUpdate
 * later credits the parked products and confirms them itself, because their first answer left them
 * open at the store.
 */
#include "data/Purchaser.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/ActivityInfo.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/TableBI.h"
#include "data/Toast.h"
#include "data/UserInfo.h"
#include "tables/Table.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

using namespace sdk::store;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableStore;

namespace {

// A missing activity list or a missing activity counts as not racing.
bool InStarRace() {
    auto* activities = ServerDataManager::Inst()->activityInfo();
    const ActivityItem* race = activities ? activities->GetActivityItem(Purchaser::StarRaceActivity) : nullptr;
    return race && race->IsRacing();
}

// Runs before Credit changes anything, so level, coins and paid total are those from before the
// purchase: with 20 paid so far and a price of 5 the event carries 20, and 25 is stored
// afterwards. A standard exception ends here in the log, so a failed report does not stop the
// crediting that follows.
void SendPaySuccess(const TableStore& row, const std::string& storeId) {
    try {
        UserInfo* user = DataManager::Inst()->userInfo();
        TableBI::PaySuccess(row.Id, storeId, row.Price, user->Level(), user->Coins(), user->PayTotal(),
                            AppChannelName(), InStarRace() ? 1 : 0);
    } catch (const std::exception& e) {
        DebugUtil::LogError("支付打点失败, productId=" + std::to_string(row.Id));
        DebugUtil::LogError(e.what());
    }
}

}  // namespace

Dic_int_int Purchaser::GainedGoods(const TableStore& row) {
    Dic_int_int goods;
    for (const auto& [id, n] : row.Content.value_or(Dic_int_int{})) goods[id] = n;
    // Assigned, not added: content with 100 coins and a Coin of 500 gives 500. A Coin of 0 leaves
    // the content's own coins as they are.
    if (row.Coin > 0) goods[Table::GoodsId.Coin()] = row.Coin;
    return goods;
}

void Purchaser::InitializePurchaser() {
    auto builder = ConfigurationBuilder::Instance();
    for (auto& id : ProductIds) builder.AddProduct(id, ProductType::Consumable, {{GooglePlay, id}, {AppleAppStore, id}});
    Store::Initialize(this, builder);
}

void Purchaser::Purchase(const Framework::Tables::TableStore& row) {
    const std::string storeId = row.StoreId.value_or("");
    DebugUtil::Log("Purchaser Purchasing id:{0}", storeId);
    // Both are tested because a failed re-initialisation clears the flag but keeps an earlier
    // controller.
    if (initSucess && m_Controller) {
        // Stays up until ProcessPurchase or OnPurchaseFailed hides it.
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

// Credit needs both: the profile for the transaction record and the totals, the tables for the
// store row.
bool Purchaser::ReadyToCredit() { return StorageManager::Inst()->Inited() && Table::Inited; }

ProcessingResult Purchaser::ProcessPurchase(const Product& product) {
    if (auto* ui = UIManager::Inst()) ui->hideWaiting();
    DebugUtil::Log("Purchaser storeId:" + product.definition.id);
    if (!ReadyToCredit()) {
        // As at start-up, when the store hands over unfinished purchases before the tables are read.
        DebugUtil::LogWarning("Purchaser: profile or tables not ready, {0} waits", product.transactionId);
        // A transaction the store hands over again while it waits is kept once.
        const bool known = std::any_of(m_Waiting.begin(), m_Waiting.end(),
                                       [&](const Product& p) { return p.transactionId == product.transactionId; });
        if (!known) m_Waiting.push_back(product);
        return ProcessingResult::Pending;
    }
    return Credit(product);
}

void Purchaser::OnUpdate() {
    if (m_Waiting.empty() || !m_Controller || !ReadyToCredit()) return;
    // The list is emptied before the loop, so a product parked during crediting goes into a fresh
    // list and does not disturb the iteration.
    for (const auto& product : std::exchange(m_Waiting, {}))
        if (Credit(product) == ProcessingResult::Complete) m_Controller->ConfirmPendingPurchase(product);
}

ProcessingResult Purchaser::Credit(const Product& product) {
    const std::string& storeId = product.definition.id;
    const std::string& transaction = product.transactionId;
    StorageManager* storage = StorageManager::Inst();
    auto* stored = storage->GetStorage<StorageUserInfo>();
    // An empty transaction id cannot identify a purchase, so it is neither looked up here nor
    // recorded below.
    if (!transaction.empty() && stored->PurchaseTransactions().ContainsKey(transaction)) {
        DebugUtil::Log("Purchaser: {0} was credited before", transaction);
        return ProcessingResult::Complete;
    }
    std::shared_ptr<TableStore> row;
    // A row without a store id does not match; the first match wins.
    for (const auto& candidate : TableStore::GetAll())
        if (candidate && candidate->StoreId == storeId) {
            row = candidate;
            break;
        }
    if (!row) {
        DebugUtil::LogError("Purchaser: no store row for {0}, nothing credited", storeId);
        return ProcessingResult::Complete;
    }
    SendPaySuccess(*row, storeId);

    // Credited and saved before the store hears "complete": a kill in between loses nothing, and the
    // transaction record keeps the store's second delivery from crediting again.
    const Dic_int_int goods = GainedGoods(*row);
    UserInfo* user = DataManager::Inst()->userInfo();
    for (const auto& [id, n] : goods) user->ChangeGoodsCount(id, n, WrenfoldPos::Unknown);
    // Reads the merged goods, so coins from the row's content count too: 1000 bought before plus
    // 500 now gives 1500.
    if (auto coins = goods.find(Table::GoodsId.Coin()); coins != goods.end())
        stored->PurchaseCoinsAmount(stored->PurchaseCoinsAmount() + coins->second);
    stored->HasFirstPurchase(true);
    user->PayTotal(user->PayTotal() + row->Price);
    // The check above looks only for the key; the time is just its value.
    if (!transaction.empty()) stored->PurchaseTransactions().Item(transaction, SystemClock::Now());
    storage->SaveLocalNow();

    // The cards only show what was credited.
    if (auto* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameRewardCardPanel, false, {goods, true, true});
    return ProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    if (auto* ui = UIManager::Inst()) ui->hideWaiting();
    if (reason == PurchaseFailureReason::PaymentPending) {
        // Not a failure: the store hands the purchase over once the payment goes through.
        DebugUtil::Log("Purchaser: payment of {0} pending", product.transactionId);
        return;
    }
    if (reason != PurchaseFailureReason::UserCancelled) ShowToast("pay_fail_pls_try");
}

void Purchaser::OnDestroy() {
    // Withdraws the listener registered in InitializePurchaser before the singleton itself is torn
    // down.
    Store::Detach(this);
    D_Singleton<Purchaser>::OnDestroy();
}
