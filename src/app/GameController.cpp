/*
 * Drives the application from first scene to quit. Creating the controller starts InitGame, a
 * routine that brings up storage, services, asset bundles, resources and tables in that order,
 * announces the end of start-up and moves to the start scene. Restart repeats only the bundle
 * start and releases what the last session loaded. The back handlers subscribed at the end of
 * InitGame are taken off again in OnDestroy.
 */
#include "app/GameController.h"

#include <string>

#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "assets/AppUpdate.h"
#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/BundleStartHelper.h"
#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/AdManager.h"
#include "data/ConstUpdate.h"
#include "data/FBTool.h"
#include "data/LoginManager.h"
#include "data/Purchaser.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "home/DebugOptions.h"
#include "home/NotifyManager.h"
#include "net/URLConfig.h"
#include "sdk/AppServices.h"
#include "sdk/DebugConsole.h"
#include "tables/Table.h"
#include "ui/BackEventManager.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {

// Called after the work it names, so a label marks a finished step. RunApplication prints the
// times when the run ends.
void Step(const std::string& label) { LoginManager::Inst()->RecordStepTime(label); }

// Gives an empty handler when there is no UIManager, so callers test the result before using it.
BackEventManager::Handler UIManagerBack() {
    UIManager* ui = UIManager::Inst();
    return ui ? engine::Bind(ui, &UIManager::Back) : BackEventManager::Handler();
}

// Subscribing and unsubscribing both build their handler here, so both name the same object and
// method.
BackEventManager::Handler ExitPanel() { return engine::Bind(BackEventManager::Inst(), &BackEventManager::HandleBackAction); }

}  // namespace

void GameController::OnAwake() {
    // The flag is a reference to one shared with the asset code and would stay set from an earlier
    // run in the same process. It is cleared before InitGame because loads return nothing while it
    // is set.
    ApplicationQuit = false;  // a new run of the application
    StartRoutine(InitGame());
}

void GameController::OnStart() {
    // Cancels before scheduling; the other way round would cancel the new notifications.
    NotifyManager::Inst()->cancleAndroidSchaduleAndroidNotification();
    NotifyManager::Inst()->schaduleAndroidNotifications();
    sdk::appservices::AppServices::CheckAndFixDependencies([](sdk::appservices::DependencyStatus status) {
        if (status == sdk::appservices::DependencyStatus::Available) {
            sdk::appservices::AppServices::CreateDefaultApp();
        } else {
            engine::Log::Error("Could not resolve all app-services dependencies: " +
                               std::to_string(static_cast<int>(status)));
        }
    });
}

void GameController::InitDebugCanvas() {
    if (!GameConfig::Inst()->DebugEnable) return;
    sdk::debugconsole::DebugConsole::Init();
    DebugOptions::Bind();
}

engine::Routine GameController::InitGame() {
    Framework::Storage::StorageManager::Inst()->Init();
    Step("Start");
    Purchaser::Inst()->InitializePurchaser();
    Step("Purchaser init");
    AdManager::Instance().Init();
    Step("AdManager init");
    InitDebugCanvas();
    Step("InitDebugCanvas");
    // Set before the bundle manager and the resource cache start up further down.
    AssetBundleConfig::Inst()->UseAssetBundle = true;
    engine::Engine::Current().SetTargetFrameRate(60);
    engine::Screen::SetNeverSleep(true);
    URLConfig::Init();
    Step("URLConfig");
    SystemClock::Inst()->Init();
    Step("SystemClock");
    SoundPlay::Init();
    Step("SoundPlay");

    // The order from here on matters: bundles first, then the resource cache, then the tables. The
    // co_yield lines are where start-up waits for longer work.
    co_yield Framework::Asset::AssetBundleManager::Inst()->Init();
    Step("AssetBundleManager");
    Framework::Asset::Res::Init();
    Step("Res");
    Table::Init();
    Step("Table");
    co_yield BundleStartHelper::Inst()->BundleStart();
    co_yield AppUpdate::Update();
    Step("AppUpdate");
    co_yield ConstUpdate::Update();
    Step("ConstUpdate finish");
    FBTool::init();
    Step("FBTool");
    // Sent before the scene change is requested, so listeners hear it while the first scene is
    // still active.
    EventUtil::EventDispatcher::TriggerEvent(EventKey::FinishGameInit);
    Step("FinishGameInit");
    if (SceneLoadManager* scenes = SceneLoadManager::Inst())
        scenes->LoadScene(SceneName::StartScene);
    else
        engine::Engine::Current().LoadSceneAsync(SceneName::StartScene);
    Step("StartScene load");
    if (auto back = UIManagerBack()) BackEventManager::Subscribe(back, 1, BackEventManager::kUIManagerBack);
    Step(BackEventManager::kUIManagerBack);
    BackEventManager::Subscribe(ExitPanel(), BackEventManager::kExitPriority, BackEventManager::kExitPanel);
    Step(BackEventManager::kExitPanel);
}

engine::Routine GameController::Restart() {
    Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>()->StorageVersion(0);
    co_yield BundleStartHelper::Inst()->BundleStart();
    // Clears the panels before the resources are released, since panels may still be showing them.
    if (UIManager* ui = UIManager::Inst()) ui->Clear(0);
    Framework::Asset::Res::Release();
    SoundPlay::StopMusic();
    if (SceneLoadManager* scenes = SceneLoadManager::Inst()) scenes->LoadScene(SceneName::StartScene);
}

void GameController::OnSocialInit(bool initialised) {
    if (initialised)
        DebugUtil::Log("social SDK initialised, app activated");
    else
        DebugUtil::Log("Failed to initialise the social SDK");
}

// A time scale of 0 stops game time. Coming back sets it to 1, whatever it was before.
void GameController::OnGameShown(bool isGameShown) { engine::Engine::Current().SetTimeScale(isGameShown ? 1 : 0); }

void GameController::OnApplicationQuit() {
    // The flag is set before the event goes out, so listeners already see it.
    ApplicationQuit = true;
    EventUtil::EventDispatcher::TriggerEvent(EventKey::ApplicationQuit);
}

void GameController::OnDestroy() {
    if (BackEventManager::Exists()) {
        // The priority must be the 1 used when subscribing. If the UIManager is already gone, no
        // handler can be built and this step is skipped.
        if (auto back = UIManagerBack()) BackEventManager::UnSubscribe(back, 1);
        BackEventManager::UnSubscribe(ExitPanel(), BackEventManager::kExitPriority);
    }
    S_Singleton<GameController>::OnDestroy();
}
