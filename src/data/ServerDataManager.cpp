/*
 * Hands out the holders of server state and drives the heartbeat, directly from Init and then from
 * the frame update. The accessors return raw pointers to objects this manager owns, so callers
 * must not delete them.
 */
#include "data/ServerDataManager.h"

#include "engine/Time.h"

void ServerDataManager::Init() {
    _inited = true;
    refresh();
}

void ServerDataManager::refresh() {
    updateLogic();
}

void ServerDataManager::updateLogic() {
    Inst()->heartBeatInfo()->HeartBeat();
}

void ServerDataManager::OnUpdate() {
    if (!_inited) return;
    auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // With the interval at 60, a frame at 59.9 s returns and one at 60.2 s sends; the next is then
    // due at 120.2 s. Init's own heartbeat does not move this mark.
    if (now - m_LastUpdateTime < m_UpdateInterval) return;
    m_LastUpdateTime = now;
    updateLogic();
}

ActivityInfo* ServerDataManager::activityInfo() {
    if (!_activityInfo) _activityInfo = std::make_unique<ActivityInfo>();
    return _activityInfo.get();
}

ServerDataManager::RankInfo* ServerDataManager::LevelRankInfo() {
    if (!_levelRankInfo) _levelRankInfo = std::make_unique<RankInfo>();
    return _levelRankInfo.get();
}

ServerMailInfo* ServerDataManager::serverMailInfo() {
    if (!_serverMailInfo) _serverMailInfo = std::make_unique<ServerMailInfo>();
    return _serverMailInfo.get();
}

SigninIno* ServerDataManager::signinInfo() {
    if (!_signinInfo) _signinInfo = std::make_unique<SigninIno>();
    return _signinInfo.get();
}

HeartBeatInfo* ServerDataManager::heartBeatInfo() {
    if (!heartBeatInfo_) heartBeatInfo_ = std::make_unique<HeartBeatInfo>();
    return heartBeatInfo_.get();
}
