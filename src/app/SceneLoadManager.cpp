/*
 * Swaps scenes in a routine: the cover fades in, the intermediate scene loads, then the target,
 * and the cover fades out. WaitLoad leaves its operation in a shared member, from which
 * SceneChange reads how the target's load ended.
 */
#include "app/SceneLoadManager.h"

#include "app/SceneName.h"
#include "ui/UISceneLoading.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

void SceneLoadManager::LoadScene(const std::string& targetSceneName) {
    if (auto* ui = UIManager::Inst()) ui->Clear(0);
    StartRoutine(SceneChange(targetSceneName));
}

void SceneLoadManager::LoadSceneSync(const std::string& sceneName) { engine::Engine::Current().LoadScene(sceneName); }

engine::Routine SceneLoadManager::WaitLoad(std::string sceneName) {
    m_SceneAsyncOperation = engine::Engine::Current().LoadSceneAsync(sceneName);
    // The local copy keeps this operation alive and watched even if another load replaces the
    // member.
    auto op = m_SceneAsyncOperation;
    while (!op->isDone) co_yield nullptr;
}

engine::Routine SceneLoadManager::SceneChange(std::string target) {
    engine::Ref<UISceneLoading> cover;
    if (auto* ui = UIManager::Inst()) cover = engine::Ref<UISceneLoading>(dynamic_cast<UISceneLoading*>(ui->ShowUI(UIModuleEnum::UISceneLoading, false, {})));
    if (!cover) engine::Log::Error("Scene change to " + target + " without its cover");
    if (cover) cover->SetSceneChangeSequence(m_CurrentSceneName, target);
    if (cover) co_yield cover->FadeIn();

    co_yield WaitLoad(SceneName::IntermediaScene);
    co_yield WaitLoad(target);
    // By now the member holds the target's load, since the second WaitLoad replaced that of the
    // intermediate scene.
    if (m_SceneAsyncOperation->failed) {
        // The target never replaced the intermediate scene: say where the game really is.
        engine::Log::Error("Scene " + target + " did not load");
        m_CurrentSceneName = engine::Engine::Current().ActiveSceneName();
    } else {
        m_CurrentSceneName = target;
    }

    if (cover) co_yield cover->FadeOut();
    if (auto* ui = UIManager::Inst()) ui->CloseUI(UIModuleEnum::UISceneLoading, nullptr, false);
}
