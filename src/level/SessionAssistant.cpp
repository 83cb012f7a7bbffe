#include "level/SessionAssistant.h"

#include "level/LevelDesign.h"
#include "level/LevelRule.h"
#include "level/LevelsManager.h"
#include "level/SessionInfo.h"

void SessionAssistant::Initialize() {
    if (auto design = LevelsManager::Inst()->currLevelDesign()) {
        if (auto* assistant = main()) assistant->StartSession(design);
    }
}

void SessionAssistant::StartSession(const std::shared_ptr<LevelDesign>& design) {
    StartSession(std::make_shared<SessionInfo>(design));
}

void SessionAssistant::StartSession(std::shared_ptr<SessionInfo> session) {
    StopAllRoutines();
    if (!session) session = std::make_shared<SessionInfo>(LevelDesign::selected);
    SessionInfo::current(session);
    if (session->rule) session->rule->Run();
}
