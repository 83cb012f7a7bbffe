#include "screens/GameStartPanel.h"

#include <any>

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "level/EffectSound.h"
#include "level/ISessionAssistant.h"
#include "level/LevelHelper.h"
#include "level/LevelsManager.h"
#include "ui/UIManager.h"

void GameStartPanel::SetData(const UIArgs& args) {
    type = UIArg<GameStartType>(args, 0, type);
}

void GameStartPanel::PlayGameClick() {
    if (!valid) return;
    valid = false;
    UserInfo* user = DataManager::Inst()->userInfo();
    const bool infinite = UserInfo::lives.infiniteLife && UserInfo::lives.infiniteLife();
    if (!infinite && user->Energy() <= 0) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(kLifePanelPath);
        return;
    }
    LevelHelper* helper = LevelHelper::Inst();
    if (type == GameStartType::Retry) {
        helper->retryCount += 1;
        PlaySoundRow(100106);
        if (auto* assistant = ISessionAssistant::main()) assistant->Quit();
        if (UIManager* ui = UIManager::Inst()) ui->Clear(1);
    } else {
        helper->retryCount = 0;
        PlaySoundRow(100106);
    }
    LevelsManager::Inst()->StartLevel(user->Level());
}
