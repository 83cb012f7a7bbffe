/*
 * Runs the start-up update as one routine that waits on each stage in turn. The version check
 * fills a shared UpgradeInfo, which decides between an application notice, an asset update and
 * nothing at all. Interface work goes through AssetHooks, and an unset hook is skipped or, for the
 * notice, logged.
 */
#include "assets/AppUpdate.h"

#include <functional>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AssetHooks.h"
#include "assets/ProgressInfo.h"
#include "assets/Res.h"
#include "assets/UpgradeInfo.h"
#include "engine/Log.h"

using Framework::Asset::AssetHooks;

namespace {

// Opens the notice and waits until it closes; nothing to wait for when it cannot be shown.
engine::Routine ShowNotice(std::string title, std::string text, std::string link, bool closable) {
    // The hook returns a predicate that stays true while the notice is open, and the loop below
    // polls it once a frame.
    std::function<bool()> open =
        AssetHooks::showNotice ? AssetHooks::showNotice(title, text, link, closable) : nullptr;
    if (!open) {
        engine::Log::Error(std::string("AppUpdate: the notice ") + AssetHooks::NoticePanel +
                           " cannot be shown: " + title);
        co_return;
    }
    while (open()) co_yield nullptr;
}

}  // namespace

engine::Routine AppUpdate::Update() {
    auto info = std::make_shared<Framework::Asset::UpgradeInfo>();
    co_yield Framework::Asset::AssetBundleManager::Inst()->Upgrade(info);

    // An application update ends the routine here, with or without a notice, so assets are not
    // updated in the same run. Type 1 gives a notice that can't be closed; other positive types
    // can be dismissed.
    if (info->appUpdateType > 0 && !info->appUrl.empty()) {
        if (info->noticeContent.empty()) co_return;
        co_yield ShowNotice(info->noticeTitle, info->noticeContent, info->appUrl, info->appUpdateType != 1);
        co_return;
    }
    if (info->assetUpdateType != 1 || info->assetUrl.empty()) co_return;

    auto progress = std::make_shared<ProgressInfo>();
    if (AssetHooks::showLoading) AssetHooks::showLoading(progress);
    co_yield Framework::Asset::AssetBundleManager::Inst()->UpdateBaseAssetBundle(info->assetUrl, progress,
                                                                                 true);
    if (!progress->fail && progress->sucess) {
        // Old assets and tables go before Init, and the tables are read again only after it, as
        // they may come from the new assets.
        Framework::Asset::Res::UnloadAll(false);
        if (AssetHooks::clearTables) AssetHooks::clearTables();
        Framework::Asset::Res::Init();
        if (AssetHooks::initTables) AssetHooks::initTables();
    }
    if (AssetHooks::closeLoading) AssetHooks::closeLoading();
    if (!info->noticeContent.empty()) co_yield ShowNotice(info->noticeTitle, info->noticeContent, "", false);
}
