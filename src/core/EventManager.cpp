/*
 * Keeps a list of listeners per enum key and calls them in subscription order. The map exists only
 * after OnAwake; until then the subscribing, unsubscribing and firing calls log an error and
 * return. Fire first prunes expired listeners, then delivers from a copy of the list.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "engine/Log.h"

// The table is indexed by the enumerator's value, so its order must follow the enum: ClickBomb is
// 2 and finds the third entry. A value of 19 lies past the end and gives "19".
std::string EventManagerTypeName(EventManagerType type) {
    static const char* const names[] = {
        "PopShowTargetViewClose", "ClickSlot",     "ClickBomb",      "CombineBomb",     "ColorCollectionGoalArrive",
        "PassOneSecond",          "LevelCreated",  "BubbleFishDie",  "MoveCountChange", "ScoreChange",
        "LevelComplete",          "LevelBonus",    "LevelBonusStep", "BoosterOver",     "BoosterSelected",
        "BoosterLaunch",          "BoosterCancle", "BoosterFailed",  "BuyBoosterSuccess"};
    auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(std::size(names))) return names[index];
    return std::to_string(index);
}

// Calling this again replaces the map with an empty one, dropping the existing subscriptions.
void EventManager::OnAwake() { m_EventHandlers.emplace(); }

bool EventManager::Ready() const {
    if (m_EventHandlers) return true;
    engine::Log::Error("EventManager did not init");
    return false;
}

void EventManager::Subscribe(EventManagerType key, Listener listener) {
    if (!Ready()) return;
    auto& list = (*m_EventHandlers)[key];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        engine::Log::Error("Subscribe same handler by key : " + EventManagerTypeName(key));
        return;
    }
    list.push_back(std::move(listener));
}

void EventManager::Unsubscribe(EventManagerType key, const Listener& listener) {
    if (!Ready()) return;
    auto it = m_EventHandlers->find(key);
    if (it == m_EventHandlers->end()) return;
    auto& list = it->second;
    size_t before = list.size();
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == listener) list.erase(list.begin() + static_cast<long>(i));
    // Worked out before the erase below, which destroys the vector that list refers to.
    bool removed = list.size() != before;
    if (list.empty()) m_EventHandlers->erase(it);
    if (!removed) engine::Log::Error("Unsubscribe handler that is not subscribed by key : " + EventManagerTypeName(key));
}

// Drops the key with its whole list; unlike the two-argument form, it logs nothing when the key
// has no listeners.
void EventManager::Unsubscribe(EventManagerType key) {
    if (!Ready()) return;
    m_EventHandlers->erase(key);
}

void EventManager::Fire(EventManagerType key, const std::any& arg) {
    if (!Ready()) return;
    if (ShowEventLog) engine::Log::Info("EventManager Fire Event : " + EventManagerTypeName(key));
    auto it = m_EventHandlers->find(key);
    if (it == m_EventHandlers->end()) return;
    // A listener whose object is gone is dropped; a throwing one leaves Fire, the ones after it are not
    // called.
    std::erase_if(it->second, [](const Listener& l) { return l.Expired(); });
    // The copy keeps the loop valid when a listener subscribes or unsubscribes, which may
    // reallocate or destroy the stored vector.
    std::vector<Listener> snapshot = it->second;
    for (auto& listener : snapshot)
        if (!listener.Expired()) listener(arg);
}

bool EventManager::IsSubscribed(EventManagerType key, const Listener& listener) const {
    // Tests the map directly instead of through Ready, so a query before OnAwake answers false
    // without an error line.
    if (!m_EventHandlers) return false;
    auto it = m_EventHandlers->find(key);
    if (it == m_EventHandlers->end()) return false;
    return std::find(it->second.begin(), it->second.end(), listener) != it->second.end();
}
