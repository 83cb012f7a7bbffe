#pragma once

#include <functional>
#include <memory>
#include <string>

// The heartbeat state, kept for the run by the server-data holder. Only the heartbeat reply
// changes it.
class HeartBeatInfo final {
public:
    HeartBeatInfo() = default;
    HeartBeatInfo(const HeartBeatInfo&) = delete;
    HeartBeatInfo& operator=(const HeartBeatInfo&) = delete;

    // Whole seconds since 1970-01-01 UTC by the server's clock from the last good heartbeat; 0 before.
    int serverTime = 0;
    // Read by the sign-in client; nothing sets them yet.
    int signStatus = 0;
    int signDays = -1;

    // Whether the login holds a session; the player data fills it at start-up. Unset, there is none.
    static inline std::function<bool()> hasSession;

    // Sends one "Sync" unless no login session exists yet. A reply with code 0 sets serverTime and
    // fires "HeartBeat".
    void HeartBeat();
    // The reply handling of HeartBeat; throws on a reply that is not JSON.
    void OnHeartBeatReply(const std::string& reply);

private:
    // Replies arriving after the record is gone are ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
