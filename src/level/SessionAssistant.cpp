/*
 * Starts and ends the play of a level. StartSession makes a SessionInfo current and runs its rule;
 * EndSession tears the board down and takes the rule away but leaves the session current, so a
 * session without a rule is one that has ended.
 */
#include "level/SessionAssistant.h"

#include "assets/Res.h"
#include "board/ControlAssistant.h"
#include "board/ILiveContent.h"
#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "core/GameConfig.h"
#include "engine/Log.h"
#include "level/LevelRule.h"
#include "level/LevelScene.h"
#include "level/LevelsManager.h"
#include "level/SessionInfo.h"

using namespace Vexmor::GameCore;

void SessionAssistant::Initialize() {
    if (auto design = LevelsManager::Inst()->currLevelDesign()) {
        if (auto* assistant = main()) assistant->StartSession(design);
    }
}

void SessionAssistant::StartSession(const std::shared_ptr<LevelDesign>& design) {
    if (SessionInfo* running = SessionInfo::current(); running && running->rule) {
        engine::Log::Warning("SessionAssistant: a level starts while one is still played; that one is ended first");
        EndSession();
    }
    StartSession(std::make_shared<SessionInfo>(design));
}

void SessionAssistant::StartSession(std::shared_ptr<SessionInfo> session) {
    StopAllRoutines();
    if (!session) session = std::make_shared<SessionInfo>(LevelDesign::selected);
    // The session becomes current before its rule runs, so code started by the rule finds it
    // there.
    SessionInfo::current(session);
    if (session->rule) session->rule->Run();
    auto* config = GameConfig::Inst();
    if (config && config->autoPilot)
        if (auto* control = ControlAssistant::main()) control->currentMode = ControlAssistant::ControlMode::Autopilot;
}

// Clearing both designs after the end leaves Initialize nothing to start.
void SessionAssistant::Quit() {
    EndSession();
    LevelDesign::selected = nullptr;
    LevelsManager::Inst()->currLevelDesign(nullptr);
}

void SessionAssistant::EndSession() {
    StopAllRoutines();
    LevelScene::RemoveField();
    // Both events go out before ClearDelegates, while their listeners are still attached.
    Project::onLevelFailed.Invoke();
    Project::onLevelEnd.Invoke();
    Project::ClearDelegates();
    ClearGenerators();
    ILiveContent::Clear();
    ISlotContent::Clear();
    Slot::ReleaseAll();
    SessionInfo::RemoveSavedSession();
    SessionInfo* session = SessionInfo::current();
    if (session && session->rule) {
        Framework::Asset::Res::Recycle(session->rule->GetNode());
        // StartSession tests this pointer to tell whether a level is still being played.
        session->rule = nullptr;
    }
    if (session) {
        session->isPlaying(false);
        session->beginGravity(false);
    }
}
