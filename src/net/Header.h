#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The headers of one request, in insertion order.
class Header final {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Built-in settings resource holding the signing key.
    static inline const std::string SettingsPath = "Settings/ServerKeys";

    // The request-signing key the server also holds: 35 Base64 characters read from the settings;
    // empty (with an error line) when the setting is missing or malformed. Never logged.
    static const std::string& ClientKey();

    // "appid", "time", "pver" and "sign", computed now; sign = MD5 of appid + time + key.
    static std::shared_ptr<Header> GetHeader();
    // Wraps the entries unchanged; an empty list sends no header lines at all.
    static std::shared_ptr<Header> GetHeader(Entries headers);

    Entries headers;

    // Replaces the value of an existing name, else appends.
    void Set(const std::string& name, std::string value);
    // Empty when absent.
    std::string Get(const std::string& name) const;
    // The entries as one JSON object, for the log.
    std::string ToJsonText() const;
};
