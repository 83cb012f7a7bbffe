#pragma once

#include <memory>

#include "core/Singletons.h"
#include "net/HeartBeatInfo.h"

// Holder of the data the server sends: for now the heartbeat record.
class ServerDataManager final : public D_Singleton<ServerDataManager> {
public:
    // The one heartbeat record, created on first use and kept.
    HeartBeatInfo* heartBeatInfo();

private:
    std::unique_ptr<HeartBeatInfo> heartBeatInfo_;
};
