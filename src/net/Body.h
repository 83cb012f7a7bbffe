#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

// Base of every request body: the envelope the server reads from each request.
//
// A derived body writes its JSON by hand: it overrides WriteJson, Puts its own fields in declaration
// order and then calls its base's WriteJson, so the derived fields come first and the envelope last.
// A field written again by a base keeps the derived value and place. Null texts are written as null.
class Body {
public:
    // url: the address to post to; when empty, the configured gateway followed by method.
    explicit Body(std::string method, std::optional<std::string> url = std::nullopt);
    virtual ~Body() = default;
    Body(const Body&) = default;
    Body& operator=(const Body&) = default;

    std::string method;  // not serialised
    std::optional<std::string> name;
    std::optional<std::string> url;  // not serialised
    std::optional<std::string> pf;
    std::optional<std::string> lang;
    std::optional<std::string> appVersion;
    std::optional<std::string> gameUid;

    // Where the envelope's store channel, language and game user id come from; the player data fills
    // these at start-up. Unset, a body names the channel "unknown" and carries no language or user id.
    struct Sources {
        std::function<std::string()> channel;
        std::function<std::string()> language;
        std::function<std::optional<std::string>()> gameUid;
    };
    static inline Sources sources;

    nlohmann::ordered_json ToJson() const;
    // One line, non-ASCII as is.
    std::string ToJsonText() const;
    // A body's JSON text with every "thirdtoken" member left out, for the log.
    static std::string LogText(nlohmann::ordered_json json);

    static std::string Dump(const nlohmann::ordered_json& json);

protected:
    virtual void WriteJson(nlohmann::ordered_json& json) const;

    static void Put(nlohmann::ordered_json& json, const char* key, nlohmann::ordered_json value);
    static nlohmann::ordered_json Text(const std::optional<std::string>& text);
    // A nested body as an object; null for none.
    static nlohmann::ordered_json Nested(const Body* body);
};

// "Sync": the envelope only.
class HeartBeatBody final : public Body {
public:
    explicit HeartBeatBody(std::string method, std::optional<std::string> url = std::nullopt)
        : Body(std::move(method), std::move(url)) {}
};

// "BindUser": ties the game account to a social or Apple account.
class BindBody final : public Body {
public:
    explicit BindBody(std::string name, std::optional<std::string> url = std::nullopt)
        : Body(std::move(name), std::move(url)) {}

    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> thirdtoken;
    std::optional<std::string> displayName;
    std::optional<std::string> email;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};

// "CCLog": one analytics event. Its gameUid is written after the event, in the envelope's place.
class LogBody final : public Body {
public:
    LogBody(std::optional<std::string> eventName, std::optional<std::string> eventData,
            std::optional<std::string> gameUid, std::string method,
            std::optional<std::string> url = std::nullopt);

    std::optional<std::string> event_name;
    std::optional<std::string> event_data;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
