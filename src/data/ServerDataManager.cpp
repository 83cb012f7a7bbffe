#include "data/ServerDataManager.h"

HeartBeatInfo* ServerDataManager::heartBeatInfo() {
    if (!heartBeatInfo_) heartBeatInfo_ = std::make_unique<HeartBeatInfo>();
    return heartBeatInfo_.get();
}
