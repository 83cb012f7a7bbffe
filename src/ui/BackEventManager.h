#pragma once

#include <string>
#include <vector>

#include "core/DebugUtil.h"
#include "core/Singletons.h"
#include "engine/Delegate.h"

// Offers the back key to registered handlers in ascending priority until one handles it.
class BackEventManager final : public D_Singleton<BackEventManager> {
public:
    using Handler = engine::Delegate<bool()>;

    struct ActionItem {
        std::string name;
        int priority = 0;
        Handler action;
        // The name does not count.
        bool operator==(const ActionItem& o) const { return action == o.action && priority == o.priority; }
    };

    static constexpr const char* kUIManagerBack = "CK_UIManager.Back";
    static constexpr const char* kExitPanel = "Exit Panel";
    static constexpr int kExitPriority = 2147483647;

    bool ForbidenExit = false;
    std::vector<ActionItem> actionHandlers;

    static void Subscribe(Handler handler, int priority, const std::string& name);
    static void UnSubscribe(const Handler& handler, int priority);
    static void UnSubscribe(const std::string& name);
    static bool HasActionItem(const Handler& handler);
    static bool HasActionItem(const std::string& name);
    static void Back();
    bool HandleBackAction();

    // The panel manager's back at 1 and the exit prompt last; the start-up sequence calls these.
    static void SubscribeStandardHandlers();
    static void UnSubscribeStandardHandlers();

    template <class... Args>
    static void Log(const std::string& str, const Args&... args) {
        DebugUtil::Log("BackEvent:" + str, args...);
    }

protected:
    void OnUpdate() override;
};
