/*
 * Keeps the back key's handlers sorted by priority and runs them until one returns true. Subscribe
 * and UnSubscribe edit the singleton's list, OnUpdate polls the key and Back walks the list. The
 * exit prompt has the highest possible int as its priority, so it gets the key when the handlers
 * before it have declined.
 */
#include "ui/BackEventManager.h"

#include <algorithm>
#include <exception>

#include "engine/Input.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

void BackEventManager::Subscribe(Handler handler, int priority, const std::string& name) {
    if (!handler) return;
    auto& list = Inst()->actionHandlers;
    ActionItem item{name, priority, std::move(handler)};
    // Equality ignores the name, so the same action at the same priority under a second name is
    // dropped and the first name stays.
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    list.push_back(std::move(item));
    // Stable, so handlers of equal priority keep their order of subscription.
    std::stable_sort(list.begin(), list.end(),
                     [](const ActionItem& a, const ActionItem& b) { return a.priority < b.priority; });
}

void BackEventManager::UnSubscribe(const Handler& handler, int priority) {
    if (!handler) return;
    auto& list = Inst()->actionHandlers;
    ActionItem probe{{}, priority, handler};
    if (auto it = std::find(list.begin(), list.end(), probe); it != list.end()) list.erase(it);
}

void BackEventManager::UnSubscribe(const std::string& name) {
    auto& list = Inst()->actionHandlers;
    // Runs from the end, because erasing an item shifts only those after it, which have been
    // checked already.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].name == name) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

bool BackEventManager::HasActionItem(const Handler& handler) {
    auto& list = Inst()->actionHandlers;
    return std::any_of(list.begin(), list.end(), [&](const ActionItem& i) { return i.action == handler; });
}

bool BackEventManager::HasActionItem(const std::string& name) {
    auto& list = Inst()->actionHandlers;
    return std::any_of(list.begin(), list.end(), [&](const ActionItem& i) { return i.name == name; });
}

void BackEventManager::Back() {
    Log("Start Back");
    auto* self = Inst();
    // Handlers may (un)subscribe: the list is read afresh at each step.
    for (size_t i = 0; i < self->actionHandlers.size(); ++i) {
        // A copy, since the handler may change the list and move or destroy the stored item while
        // it runs.
        ActionItem item = self->actionHandlers[i];
        if (!item.action) continue;
        bool handled = false;
        // A handler that throws counts as not handling the key, so the next one still gets it.
        try {
            handled = item.action();
        } catch (const std::exception& e) {
            DebugUtil::LogError("Register action {0} throw a error in BackEventManager ", item.name);
            DebugUtil::LogError(e.what());
        } catch (...) {
            DebugUtil::LogError("Register action {0} throw a error in BackEventManager ", item.name);
        }
        if (handled) {
            Log("{0}:true,priority:{1}", item.name, item.priority);
            return;
        }
        Log("{0}:false,priority:{1}", item.name, item.priority);
    }
}

bool BackEventManager::HandleBackAction() {
    Log("HandleBackAction");
    Log("show exitGame");
    try {
        if (auto* manager = UIManager::Inst()) manager->ShowUI(UIModuleEnum::ExitGame, false, {});
    } catch (const std::exception& e) {
        Log(e.what());
    }
    // True even when there is no manager or the panel failed to show, which ends the walk in Back.
    return true;
}

void BackEventManager::SubscribeStandardHandlers() {
    if (auto* manager = UIManager::Inst()) Subscribe(engine::Bind(manager, &UIManager::Back), 1, kUIManagerBack);
    Subscribe(engine::Bind(Inst(), &BackEventManager::HandleBackAction), kExitPriority, kExitPanel);
}

void BackEventManager::UnSubscribeStandardHandlers() {
    // By name: the manager may already be gone.
    UnSubscribe(std::string(kUIManagerBack));
    // Matches on action and priority, so both must stay the same as in SubscribeStandardHandlers.
    UnSubscribe(engine::Bind(Inst(), &BackEventManager::HandleBackAction), kExitPriority);
}

void BackEventManager::OnUpdate() {
    if (engine::Input::BackKeyDown()) Back();
}
