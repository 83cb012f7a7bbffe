/*
 * Takes the player from the splash to the home screen or the first level. StartScene shows the
 * splash when created and then runs InitData as a routine, which clears the interface and
 * resources, logs in, prepares the data and chooses the next scene. The splash stays up across
 * that change, until GameScene or HomeScene hides it in its own OnBegin.
 */
#include "app/StartScene.h"

#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "assets/QuietDownLoadManager.h"
#include "assets/Res.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "core/DebugUtil.h"
#include "engine/Node.h"
#include "home/UIHome.h"
#include "level/LevelsManager.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {

void Step(const std::string& label) { LoginManager::Inst()->RecordStepTime(label); }

void ShowSplash(bool show) {
    // Does nothing when the manager or the splash image is gone.
    if (UIManager* ui = UIManager::Inst())
        if (engine::Node* image = ui->StartGameImage.Get()) image->SetActive(show);
}

}  // namespace

void StartScene::OnCreate() { ShowSplash(true); }

void StartScene::OnBegin() { StartRoutine(InitData()); }

engine::Routine StartScene::InitData() {
    if (UIManager* ui = UIManager::Inst()) ui->Clear(0);
    Step("UIManager clear");
    Framework::Asset::Res::Release();
    Step("Res release");
    co_yield engine::WaitSeconds{0.1};
    Step("wait 0.1s");
    Step("StorageManager");
    LoginManager::Inst()->Login();
    Step("login");
    while (LoginManager::Inst()->loginStatus == LoginManager::LoginStatus::LOGINING) co_yield nullptr;
    Step("login wait end");
    // The wait above ends on whatever status replaces LOGINING, so reaching this point doesn't
    // mean that the login succeeded.
    DataManager::Inst()->SetDefaultValue();
    Step("DataManager SetDefaultValue after");
    GamePatcher::Patcher();
    Step("GamePatcher.Patcher");
    ServerDataManager::Inst()->Init();
    Step("ServerDataManager");
    Framework::Asset::QuietDownLoadManager::BeginAfterStartUp();
    // A user at level 1 skips the home screen; from level 2 on it comes first.
    if (DataManager::Inst()->userInfo()->Level() > 1) {
        if (SceneLoadManager* scenes = SceneLoadManager::Inst()) scenes->LoadScene(SceneName::HomeScene);
        Step("HomeScene load");
    } else {
        LevelsManager::Inst()->StartLevel(1);
        Step("StartLevel 1");
    }
    // Comes last so that the step times handed over include the scene choice.
    TableBI::InitTime(LoginManager::Inst()->InitStepCostTime());
}

void GameScene::OnBegin() { ShowSplash(false); }

void HomeScene::OnBegin() {
    ShowSplash(false);
    if (UIManager* ui = UIManager::Inst()) {
        ui->ShowUI(UITest::Path);
        ui->ShowUI(UIHome::kPath);
    }
    SoundPlay::PlayMusic("music_04", true);
    DebugUtil::Log("Homescene ");
}
