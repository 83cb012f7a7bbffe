/*
 * Loads the top bar template once, indexes its items by type and switches them on or off by a flag
 * mask. Panels reach it through the function that OnAwake hands to BaseUI, which looks up the
 * current instance on each call. ShowTopBar builds the content on first use, while Fly does
 * nothing until that has happened.
 */
#include "ui/TopBarManager.h"

#include "assets/Res.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "ui/BaseUI.h"

using Framework::Asset::Res;

void TopBarManager::OnAwake() {
    BaseUI::SetTopBarControl([](TopBarType mask) {
        if (auto* bar = TopBarManager::Inst()) bar->ShowTopBar(mask);
    });
}

void TopBarManager::OnDestroy() {
    // A second instance leaves the live one's hook in place. The comparison is made before the
    // base class teardown.
    if (Inst() == this) BaseUI::SetTopBarControl(nullptr);
    S_Singleton<TopBarManager>::OnDestroy();
}

void TopBarManager::InitContent() {
    if (Inited) return;
    topbarItems.clear();
    if (auto* bar = Res::LoadResource<engine::Node>(kTopBarMain, true)) {
        engine::Node* tips = GetNode()->Find("Canvas/Tips");
        bar->SetParent(tips ? tips : GetNode(), false);
    } else {
        engine::Log::Error(std::string("Top bar template missing: ") + kTopBarMain);
    }
    // Set even when the template failed to load, so a missing template is logged once and not
    // retried on each ShowTopBar.
    Inited = true;
    for (auto* item : GetNode()->GetComponentsInChildren<TopBarItem>(false)) {
        item->GetNode()->SetActive(false);
        // If two items share a type, the later one takes the map entry and is the only one that
        // ShowTopBar can switch on again.
        topbarItems[item->topBarType] = engine::Ref<TopBarItem>(item);
    }
}

void TopBarManager::ShowTopBar(TopBarType mask) {
    InitContent();
    // A mask of 3 shows Coin (1) and Energy (2) and hides Setting (32). An item left at type None
    // shares no bit with a mask, so it stays hidden.
    for (auto& [type, item] : topbarItems)
        if (item) item->GetNode()->SetActive(HasFlag(mask, type));
}

void TopBarManager::HideTopBar(TopBarType /*mask*/) {
    for (auto& [type, item] : topbarItems)
        if (item) item->GetNode()->SetActive(false);
}

void TopBarManager::Fly(TopBarType type, engine::Vec3 startPos, std::function<void()> callback) {
    if (!Inited) return;
    auto it = topbarItems.find(type);
    if (it == topbarItems.end() || !it->second) return;
    engine::Ref<TopBarItem> item = it->second;
    const bool wasVisible = item->GetNode()->ActiveSelf();
    item->GetNode()->SetActive(true);
    // The end action puts back the visibility from before the flight, so a coin can fly to an item
    // that the current panel hides.
    StartRoutine(TopBarItem::FlyRoutine(item, startPos, [item, wasVisible, callback = std::move(callback)] {
        if (item) item->GetNode()->SetActive(wasVisible);
        if (callback) callback();
    }));
}

void RegisterTopBarComponents() {
    using engine::field;
    engine::ComponentRegistry::Register<TopBarManager>("TopBarManager");
    engine::ComponentRegistry::Register<TopBarItem>("TopBarItem", field("topBarType", &TopBarItem::topBarType));
    engine::ComponentRegistry::Register<CoinTopBarItem>("CoinTopBarItem",
                                                        field("topBarType", &TopBarItem::topBarType),
                                                        field("isHomeBar", &CoinTopBarItem::isHomeBar),
                                                        field("uiHome", &CoinTopBarItem::uiHome));
    engine::ComponentRegistry::Register<EnergyTopBarItem>("EnergyTopBarItem",
                                                          field("topBarType", &TopBarItem::topBarType));
    engine::ComponentRegistry::Register<SettingTopBarItem>("SettingTopBarItem",
                                                           field("topBarType", &TopBarItem::topBarType));
}
