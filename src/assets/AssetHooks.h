#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/ProgressInfo.h"
#include "engine/Delegate.h"

class Body;

namespace Framework::Asset {

// What the asset code asks of the subsystems above it: the panel framework opens its panels, the table
// registry reloads the tables, the player data gives the login body and counts the version update.
// Each is filled at start-up; one left unset does nothing (a panel then cannot be shown).
struct AssetHooks {
    static constexpr const char* TipPanel = "UICommonTipWithTitle";
    static constexpr const char* NoticePanel = "Prefab/UI/UIAnnouncement";
    static constexpr const char* LoadingPanel = "Prefab/UI/UIGameLoading";

    // Opens the tip with a message and a button text; onClose, when set, runs as the tip closes. False
    // when the tip cannot be shown.
    static inline std::function<bool(const std::string& text, const std::string& button,
                                     engine::Action onClose)>
        showTip;
    // Opens the update notice and hands back whether it is still open; null when it cannot be shown.
    static inline std::function<std::function<bool()>(const std::string& title, const std::string& text,
                                                      const std::string& link, bool closable)>
        showNotice;
    // Opens the progress panel over the record, and closes it.
    static inline std::function<void(std::shared_ptr<ProgressInfo> progress)> showLoading;
    static inline std::function<void()> closeLoading;

    // Unloads every table, and opens the tables again.
    static inline std::function<void()> clearTables;
    static inline std::function<void()> initTables;

    // The login request's body, for the start request.
    static inline std::function<std::shared_ptr<Body>()> loginBody;
    // The version check found an update.
    static inline std::function<void(const std::string& oldAppVersion, const std::string& newAppVersion,
                                     const std::string& oldAssetVersion, const std::string& newAssetVersion)>
        versionUpdating;
};

}  // namespace Framework::Asset
