#include "engine/Prefs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void PrefsStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

void FilePrefsStore::Load() {
    auto text = Files::ReadText(path_);
    if (!text) return;  // first run
    try {
        auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, v] : doc.items()) {
            if (v.is_number_integer())
                values_[key] = v.get<int>();
            else if (v.is_number_float())
                values_[key] = v.get<float>();
            else if (v.is_string())
                values_[key] = v.get<std::string>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::string aside = path_ + ".broken-" + std::to_string(stamp);
        Log::Error("Preferences file " + path_ + " is unreadable (" + e.what() + "); kept as " + aside);
        Files::Move(path_, aside);
    }
}

void FilePrefsStore::Save() {
    if (!dirty_) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) std::visit([&](auto& x) { doc[key] = x; }, v);
    if (Files::WriteTextAtomic(path_, doc.dump(1)))
        dirty_ = false;
    else
        Log::Error("Preferences could not be written to " + path_);
}

int Prefs::GetInt(const std::string& key, int d) { return Engine::Current().Prefs().GetInt(key, d); }
float Prefs::GetFloat(const std::string& key, float d) { return Engine::Current().Prefs().GetFloat(key, d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) {
    return Engine::Current().Prefs().GetString(key, d);
}
void Prefs::SetInt(const std::string& key, int v) { Engine::Current().Prefs().SetInt(key, v); }
void Prefs::SetFloat(const std::string& key, float v) { Engine::Current().Prefs().SetFloat(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { Engine::Current().Prefs().SetString(key, v); }
bool Prefs::HasKey(const std::string& key) { return Engine::Current().Prefs().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { Engine::Current().Prefs().DeleteKey(key); }
void Prefs::DeleteAll() { Engine::Current().Prefs().DeleteAll(); }
void Prefs::Save() { Engine::Current().Prefs().Save(); }

}  // namespace engine
