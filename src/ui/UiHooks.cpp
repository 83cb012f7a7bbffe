/*
 * Connects the asset code to the panels by filling the AssetHooks callbacks, so that code can show
 * panels without calling UIManager itself. Each hook looks the manager up when it is called, not
 * when it is installed, and copes with there being none.
 */
#include "ui/UiHooks.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetHooks.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIAnnouncement.h"
#include "ui/UIGameLoading.h"
#include "ui/UIManager.h"

using Framework::Asset::AssetHooks;

void InstallUiHooks() {
    AssetHooks::showTip = [](const std::string& text, const std::string& button, engine::Action onClose) {
        UIManager* ui = UIManager::Inst();
        if (!ui) return false;
        UIArgs args{text, button};
        // The close action is added only when there is one, so the panel gets two or three
        // arguments.
        if (onClose) args.emplace_back(std::move(onClose));
        return ui->ShowUI(AssetHooks::TipPanel, false, args) != nullptr;
    };
    AssetHooks::showNotice = [](const std::string& title, const std::string& text, const std::string& link,
                                bool closable) -> std::function<bool()> {
        UIManager* ui = UIManager::Inst();
        BaseUI* panel =
            ui ? ui->ShowUI(AssetHooks::NoticePanel, false, {title, text, link, closable}) : nullptr;
        engine::Ref<UIAnnouncement> notice(dynamic_cast<UIAnnouncement*>(panel));
        if (!notice) return nullptr;
        // The caller polls this: it turns false once the notice is closed or gone.
        return [notice] { return notice && !notice->isClosed; };
    };
    AssetHooks::showLoading = [](std::shared_ptr<ProgressInfo> progress) {
        UIManager* ui = UIManager::Inst();
        // The progress is set after ShowUI returns, so code that runs inside ShowUI does not see
        // it yet.
        if (auto* loading = dynamic_cast<UIGameLoading*>(ui ? ui->ShowUI(AssetHooks::LoadingPanel) : nullptr))
            loading->progressInfo = std::move(progress);
    };
    AssetHooks::closeLoading = [] {
        if (UIManager* ui = UIManager::Inst()) ui->CloseUI(AssetHooks::LoadingPanel);
    };
}
