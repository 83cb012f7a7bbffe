#include "assets/AppUpdate.h"

#include <memory>
#include <string>

#include "app/GameController.h"
#include "assets/AssetBundleManager.h"
#include "assets/ProgressInfo.h"
#include "assets/Res.h"
#include "engine/Log.h"
#include "tables/Table.h"
#include "assets/UIAnnouncement.h"
#include "assets/UIGameLoading.h"
#include "ui/UIManager.h"

namespace {

// Opens the notice and waits until it closes; nothing to wait for when it cannot be shown.
engine::Routine ShowNotice(std::string title, std::string text, std::string link, bool closable) {
    UIManager* ui = UIManager::Inst();
    BaseUI* panel = ui ? ui->ShowUI(UIAnnouncement::Path, false, {title, text, link, closable}) : nullptr;
    engine::Ref<UIAnnouncement> notice(dynamic_cast<UIAnnouncement*>(panel));
    if (!notice) {
        engine::Log::Error(std::string("AppUpdate: the notice ") + UIAnnouncement::Path + " cannot be shown: " + title);
        co_return;
    }
    while (notice && !notice->isClosed) co_yield nullptr;
}

}  // namespace

engine::Routine AppUpdate::Update() {
    auto info = std::make_shared<GameController::UpgradeInfo>();
    co_yield Framework::Asset::AssetBundleManager::Inst()->Upgrade(info);

    if (info->appUpdateType > 0 && !info->appUrl.empty()) {
        if (info->noticeContent.empty()) co_return;
        co_yield ShowNotice(info->noticeTitle, info->noticeContent, info->appUrl, info->appUpdateType != 1);
        co_return;
    }
    if (info->assetUpdateType != 1 || info->assetUrl.empty()) co_return;

    UIManager* ui = UIManager::Inst();
    auto progress = std::make_shared<ProgressInfo>();
    if (auto* loading = dynamic_cast<UIGameLoading*>(ui ? ui->ShowUI(UIGameLoading::Path) : nullptr))
        loading->progressInfo = progress;
    co_yield Framework::Asset::AssetBundleManager::Inst()->UpdateBaseAssetBundle(info->assetUrl, progress, true);
    if (!progress->fail && progress->sucess) {
        Framework::Asset::Res::UnloadAll(false);
        Table::Clear();
        Framework::Asset::Res::Init();
        Table::Init();
    }
    if (UIManager* after = UIManager::Inst()) after->CloseUI(UIGameLoading::Path);
    if (!info->noticeContent.empty()) co_yield ShowNotice(info->noticeTitle, info->noticeContent, "", false);
}
