/*
 * Turns request bodies into JSON text, in full or for the log. The constructor fills the shared
 * fields from the sources and picks the address; ToJson collects keys through WriteJson, where
 * derived bodies write their own keys first and then call the base. Put keeps the first value of a
 * key, so that order matters.
 */
#include "net/Body.h"

#include "core/GameConfig.h"
#include "net/DeviceInfo.h"

namespace {

// Goes down through nested objects and arrays, so a "thirdtoken" inside a nested body is removed
// too.
void DropTokens(nlohmann::ordered_json& json) {
    if (json.is_object()) json.erase("thirdtoken");
    if (json.is_structured())
        for (auto& value : json) DropTokens(value);
}

}  // namespace

Body::Body(std::string method_, std::optional<std::string> url_) : method(std::move(method_)) {
    name = method;
    pf = sources.channel ? sources.channel() : "unknown";
    if (sources.language) lang = sources.language();
    appVersion = Framework::DeviceHelper::GetAppVersion();
    if (sources.gameUid) gameUid = sources.gameUid();
    if (url_ && !url_->empty()) {
        url = std::move(url_);
        return;
    }
    auto* config = GameConfig::Inst();
    switch (config->serverType()) {
        case static_cast<int>(GameConfig::ServerType::Tervane):
            url = config->Tervane_Gateway + method;
            break;
        case static_cast<int>(GameConfig::ServerType::Local):
            url = config->Local_Gateway + method;
            break;
        default:
            break;  // no gateway: the request fails in the transport
    }
}

nlohmann::ordered_json Body::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    WriteJson(json);
    return json;
}

std::string Body::ToJsonText() const {
    return Dump(ToJson());
}

// Takes its own copy, so the tokens are dropped from the log text and the caller's JSON keeps
// them.
std::string Body::LogText(nlohmann::ordered_json json) {
    DropTokens(json);
    return Dump(json);
}

std::string Body::Dump(const nlohmann::ordered_json& json) {
    // Compact output; bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Body::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "name", Text(name));
    Put(json, "pf", Text(pf));
    Put(json, "lang", Text(lang));
    Put(json, "appVersion", Text(appVersion));
    Put(json, "gameUid", Text(gameUid));
}

void Body::Put(nlohmann::ordered_json& json, const char* key, nlohmann::ordered_json value) {
    json.emplace(key, std::move(value));
}

nlohmann::ordered_json Body::Text(const std::optional<std::string>& text) {
    // A missing text is written as null, so the key stays in the object.
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json Body::Nested(const Body* body) {
    return body ? body->ToJson() : nlohmann::ordered_json(nullptr);
}

void BindBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "type", Text(type));
    Put(json, "id", Text(id));
    Put(json, "thirdtoken", Text(thirdtoken));
    Put(json, "displayName", Text(displayName));
    Put(json, "email", Text(email));
    Body::WriteJson(json);
}

LogBody::LogBody(std::optional<std::string> eventName, std::optional<std::string> eventData,
                 std::optional<std::string> gameUid_, std::string method_, std::optional<std::string> url_)
    : Body(std::move(method_), std::move(url_)),
      event_name(std::move(eventName)),
      event_data(std::move(eventData)) {
    // Set after the base constructor, so it replaces the uid from the sources, even with none.
    gameUid = std::move(gameUid_);
}

void LogBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "event_name", Text(event_name));
    Put(json, "event_data", Text(event_data));
    // Written here to place the key before the base's; the base's second Put of it then has no
    // effect.
    Put(json, "gameUid", Text(gameUid));
    Body::WriteJson(json);
}
