#include "net/HeartBeatInfo.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "data/LoginManager.h"
#include "engine/Log.h"
#include "net/Body.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace {

double ReadNumber(const nlohmann::ordered_json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return std::stod(value.get<std::string>());
    return 0;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void HeartBeatInfo::HeartBeat() {
    if (LoginManager::Inst()->Session.empty()) return;
    std::weak_ptr<int> alive = alive_;
    auto onReply = [this, alive](const std::string& reply) {
        engine::Log::Info("HeartBeat Sucess :" + reply);
        if (!alive.expired()) OnHeartBeatReply(reply);
    };
    auto onError = [](const std::string& error) { engine::Log::Error("HeartBeat Fail :" + error); };
    HttpRequestTool::SendMessage(std::make_shared<HeartBeatBody>(URLConfig::HeartBeat), onReply, onError,
                                 nullptr, true);
}

void HeartBeatInfo::OnHeartBeatReply(const std::string& reply) {
    auto json = nlohmann::ordered_json::parse(reply);
    // A missing member reads as 0.
    auto member = [&](const char* key) {
        if (!json.is_object()) return 0.0;
        auto it = json.find(key);
        return it == json.end() ? 0.0 : ReadNumber(*it);
    };
    if (TruncateToInt(member("code")) != 0) return;
    serverTime = TruncateToInt(member("serverTime") / 1000.0);
    EventUtil::EventDispatcher::TriggerEvent(EventKey::HeartBeat);
}
