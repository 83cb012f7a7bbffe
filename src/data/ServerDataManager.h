#pragma once

#include <memory>

#include "core/Singletons.h"
#include "data/ActivityInfo.h"
#include "data/LevelRankInfo.h"
#include "data/ServerMailInfo.h"
#include "data/SigninIno.h"
#include "net/HeartBeatInfo.h"

// Holder of the state the server sends, each holder made on first use and kept for the run. Init
// sends one heartbeat at once; after it a heartbeat goes every 60 s of real time, the first in the
// first frame in which the application has run 60 s.
class ServerDataManager final : public D_Singleton<ServerDataManager> {
    using RankInfo = KVX::Scripts::Framework::Data::DataFramework::Server::LevelRankInfo;

public:
    // Called by the start scene once the login has finished, and again after each restart.
    void Init();
    bool Inited() const { return _inited; }
    void refresh();
    static void updateLogic();

    ::ActivityInfo* activityInfo();
    RankInfo* LevelRankInfo();
    ServerMailInfo* serverMailInfo();
    SigninIno* signinInfo();
    HeartBeatInfo* heartBeatInfo();

    float m_UpdateInterval = 60;
    // Real seconds since the application started at the last periodic heartbeat.
    float m_LastUpdateTime = 0;

protected:
    void OnUpdate() override;

private:
    bool _inited = false;
    std::unique_ptr<::ActivityInfo> _activityInfo;
    std::unique_ptr<RankInfo> _levelRankInfo;
    std::unique_ptr<ServerMailInfo> _serverMailInfo;
    std::unique_ptr<SigninIno> _signinInfo;
    std::unique_ptr<HeartBeatInfo> heartBeatInfo_;
};
