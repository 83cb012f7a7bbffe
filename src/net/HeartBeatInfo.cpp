/*
 * Sends the heartbeat when a session exists and, on a reply with code 0, stores the server's time
 * before firing the event, so listeners already see the new value.
 */
#include "net/HeartBeatInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "net/Body.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

void HeartBeatInfo::HeartBeat() {
    if (!hasSession || !hasSession()) return;
    // The reply callback captures a raw this. The weak pointer expires together with the record,
    // so a late reply is logged but does not touch it.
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
    // A missing member reads as 0; an unreadable code is not a success.
    auto code = engine::ReadJsonMember<int>(json, "code", -1, "heartbeat reply", engine::JsonText::Accept);
    if (json.is_object() && !json.contains("code")) code = 0;
    if (code != 0) return;
    auto ms = engine::ReadJsonMember<double>(json, "serverTime", 0.0, "heartbeat reply", engine::JsonText::Accept);
    // Milliseconds become whole seconds: 1700000000999 gives 1700000000. The clamp comes before
    // the cast because converting an out-of-range double to int is undefined.
    serverTime = static_cast<int>(std::clamp(std::trunc(ms / 1000.0), double(INT32_MIN), double(INT32_MAX)));
    EventUtil::EventDispatcher::TriggerEvent(EventKey::HeartBeat);
}
