/*
 * Signs the player in on the server, notes the result under today's UTC day, and answers from that
 * note and the last heartbeat whether signing in is possible.
 */
#include "data/SigninIno.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/ServerDataManager.h"
#include "engine/DateTime.h"
#include "engine/JsonNumber.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace {

int TodayUtc() {
    return SystemClock::SecondToDateTime(SystemClock::Now()).Day();
}

int IntOf(const nlohmann::ordered_json& json, const char* key) {
    return engine::ReadJsonMember<int>(json, key, 0, "sign-in reply");
}

}  // namespace

void SigninIno::Signin(std::function<void(int, bool)> callback) {
    auto onReply = [this, callback](const std::string& reply) {
        auto json = nlohmann::ordered_json::parse(reply);
        // A reply that is not an object gets -1 and so takes the failure path, where the callback
        // is not called.
        int code = json.is_object() ? IntOf(json, "code") : -1;
        if (code != 0) {
            DebugUtil::Log("sign in fail, code:" + std::to_string(code));
            return;
        }
        int days = IntOf(json, "days");
        bool signedIn = IntOf(json, "status") == 1;
        // Noted before the callback, so a canSign call made inside it already sees the result.
        signLog[TodayUtc()] = signedIn;
        if (callback) callback(days, signedIn);
    };
    auto onError = [](const std::string& error) { DebugUtil::Log("sign in Fail :" + error); };
    HttpRequestTool::SendMessage(std::make_shared<SigninBody>(URLConfig::Signin), onReply, onError, nullptr, true);
}

bool SigninIno::canSign() const {
    // Today's own sign-in overrides signStatus, which may still date from before it.
    auto it = signLog.find(TodayUtc());
    if (it != signLog.end() && it->second) return false;
    return ServerDataManager::Inst()->heartBeatInfo()->signStatus == 1;
}
