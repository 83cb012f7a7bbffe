#pragma once

#include <optional>
#include <string>

#include "net/Body.h"

// "PushUserData": the whole stored document, signed, for the player named inside it.
class SyncPlayDataBody final : public Body {
public:
    // The two-letter prefix of the play-data signature, shared with the server: the setting
    // "PlayDataSignPrefix" of "Settings/ServerKeys" (never logged).
    static const std::string& SignPrefix();

    SyncPlayDataBody(std::string name, const std::string& _playdata);

    std::optional<std::string> playdata;
    std::optional<std::string> sign;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
