#pragma once

#include <optional>
#include <string>

#include "net/Body.h"

// "FindOrReg": who logs in. type and id name a bound account ("facebook" or "apple"), or stay null
// for a guest; thirdtoken then carries that account's token so the server can check it.
class LoginBody final : public Body {
public:
    explicit LoginBody(std::string name, std::optional<std::string> url = std::nullopt)
        : Body(std::move(name), std::move(url)) {}

    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> deviceId;
    std::optional<std::string> thirdtoken;
    std::optional<std::string> appid;
    std::optional<std::string> time;
    std::optional<std::string> sign;
    std::optional<std::string> pver;
    std::optional<std::string> device;
    std::optional<std::string> gaid;
    std::optional<std::string> ip;
    std::optional<std::string> country;
    int appBuildNum = 0;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
