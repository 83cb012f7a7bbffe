#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "net/Body.h"

// "AppUpdate": the version check, naming the asset version the game holds.
class VersionInfoBody final : public Body {
public:
    explicit VersionInfoBody(std::string name, std::optional<std::string> url = std::nullopt)
        : Body(std::move(name), std::move(url)) {}

    std::optional<std::string> assetVersion;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};

// "BundleStart": the remote constants, the version check and the login in one request; each nested
// body is written whole, as if it were sent on its own.
class BundleStartBody final : public Body {
public:
    // Builds the three nested bodies; the version check names the asset version of the manifest in use.
    explicit BundleStartBody(std::string name, std::optional<std::string> url = std::nullopt);

    std::shared_ptr<Body> constUpdate;
    std::shared_ptr<VersionInfoBody> appUpdate;
    std::shared_ptr<Body> login;  // the login body of the login manager

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
