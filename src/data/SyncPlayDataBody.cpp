/*
 * Builds the signed push from the document text, taking the player id out of that text and the
 * signature prefix from the settings.
 */
#include "data/SyncPlayDataBody.h"

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "net/Header.h"

#include "engine/Crypto.h"

SyncPlayDataBody::SyncPlayDataBody(std::string name, const std::string& _playdata) : Body(std::move(name)) {
    // Empty data leaves both playdata and sign unset.
    if (_playdata.empty()) return;
    playdata = _playdata;
    // The hash covers exactly the text kept in playdata, so that text must not be reformatted
    // afterwards.
    sign = engine::Crypto::Md5Hex(SignPrefix() + _playdata);
    // With exceptions off, broken text gives a value that is no object, and gameUid stays empty.
    auto doc = nlohmann::ordered_json::parse(_playdata, nullptr, false);
    gameUid = std::nullopt;
    if (doc.is_object() && doc.contains("StorageAccountInfo") && doc["StorageAccountInfo"].is_object()) {
        auto& uid = doc["StorageAccountInfo"]["_Uid"];
        if (uid.is_string()) gameUid = uid.get<std::string>();
    }
}

void SyncPlayDataBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "playdata", Text(playdata));
    Put(json, "sign", Text(sign));
    // The push names its player among its own fields, before the envelope.
    Put(json, "gameUid", Text(gameUid));
    Body::WriteJson(json);
}

namespace {
std::string ReadSignPrefix() {
    std::string prefix;
    if (auto doc = engine::Resources::LoadJson(Header::SettingsPath); doc && doc->is_object()) {
        auto it = doc->find("PlayDataSignPrefix");
        if (it != doc->end() && it->is_string()) prefix = it->get<std::string>();
    }
    // Any length but two bytes is logged and gives an empty prefix; signing then goes on without
    // one.
    if (prefix.size() != 2) {
        engine::Log::Error("SyncPlayDataBody: the play-data signature prefix setting is missing or not two letters");
        prefix.clear();
    }
    return prefix;
}
}  // namespace

const std::string& SyncPlayDataBody::SignPrefix() {
    static engine::PerRun<std::string> prefix;
    return prefix.Get(ReadSignPrefix);
}
