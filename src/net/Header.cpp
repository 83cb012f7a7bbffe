/*
 * Builds the headers of a request and signs them. ReadKey loads and checks the signing key,
 * ClientKey keeps it for the run, and the GetHeader without arguments hashes it together with the
 * app id and the current time. Set, Get and ToJsonText work on the plain list of entries.
 */
#include "net/Header.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"

namespace {

// Empty text passes, so the caller must check the length as well.
bool IsBase64Text(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '=';
    });
}

std::string ReadKey() {
    std::string key;
    if (auto doc = engine::Resources::LoadJson(Header::SettingsPath); doc && doc->is_object()) {
        auto it = doc->find("ClientKey");
        if (it != doc->end() && it->is_string()) key = it->get<std::string>();
    }
    // A missing resource, a missing member and a value that is not a string all leave key empty,
    // so this one test covers them too.
    if (key.size() != 35 || !IsBase64Text(key)) {
        // The value itself stays out of the log.
        engine::Log::Error("Header: the request-signing key setting is missing or not 35 Base64 characters");
        key.clear();
    }
    return key;
}

}  // namespace

const std::string& Header::ClientKey() {
    static engine::PerRun<std::string> key;
    return key.Get(ReadKey);
}

std::shared_ptr<Header> Header::GetHeader() {
    auto* config = GameConfig::Inst();
    // The clock is read once: the "time" entry and the hashed text must hold the same value for
    // the signature to match.
    std::string time = std::to_string(SystemClock::Now());
    auto header = std::make_shared<Header>();
    header->headers = {
        {"appid", config->Appid},
        {"time", time},
        {"pver", config->Pver},
        {"sign", engine::Crypto::Md5Hex(config->Appid + time + ClientKey())},
    };
    return header;
}

std::shared_ptr<Header> Header::GetHeader(Entries headers) {
    auto header = std::make_shared<Header>();
    header->headers = std::move(headers);
    return header;
}

// Names are compared exactly, including case, and only the first match changes.
void Header::Set(const std::string& name, std::string value) {
    for (auto& [n, v] : headers) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    headers.emplace_back(name, std::move(value));
}

std::string Header::Get(const std::string& name) const {
    for (auto& [n, v] : headers)
        if (n == name) return v;
    return {};
}

std::string Header::ToJsonText() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A repeated name appears once here, with its last value.
    for (auto& [n, v] : headers) json[n] = v;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
