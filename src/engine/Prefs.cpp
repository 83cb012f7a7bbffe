/*
 * Holds preferences in a map of typed values and keeps that map in a JSON file with a backup
 * beside it. Setters and deletes touch only the map and mark it dirty; nothing reaches the disk
 * until Save, which writes the whole map. Construction loads the main file, then falls back to the
 * backup, then to an empty map. The static functions at the end forward to the current engine's
 * store.
 */
#include "engine/Prefs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"

namespace engine {

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when another type is stored, so values are not converted: an int 3 read
    // through GetFloat yields the default.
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
    // Set marks the store dirty even when the new value equals the old one.
    dirty_ = true;
}

void PrefsStore::DeleteKey(const std::string& key) {
    // erase returns the number of keys removed, so deleting an absent key causes no rewrite.
    if (values_.erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    // This has to be tested before clear(), after which the map is empty in either case.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

namespace {

// A steady clock keeps the retry interval unaffected by changes to the system time.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Fills values_ only when the whole document has been read. Missing and Broken leave it untouched,
// and error is set only for Broken.
FilePrefsStore::ReadResult FilePrefsStore::ReadFile(const std::string& file, std::string& error) {
    if (!Files::FileExists(file)) return ReadResult::Missing;
    auto text = Files::ReadText(file);
    if (!text) {
        error = "cannot be read";
        return ReadResult::Broken;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        // Valid JSON with another root, such as an array, is thrown into the handler below and so
        // counts as Broken too.
        if (!doc.is_object()) throw std::runtime_error("not an object");
        std::map<std::string, Value> values;
        for (auto& [key, v] : doc.items()) {
            // The JSON form decides the stored type: 5 becomes an int and 5.0 a float. A number
            // that does not fit loses only its own key, not the file.
            if (v.is_number_integer()) {
                if (auto n = ToJsonNumber<int>(v)) values[key] = *n;
                else Log::Warning("Prefs: " + key + " = " + v.dump() + " is out of range; dropped");
            } else if (v.is_number_float()) {
                if (auto n = ToJsonNumber<float>(v)) values[key] = *n;
                else Log::Warning("Prefs: " + key + " = " + v.dump() + " is out of range; dropped");
            } else if (v.is_string()) {
                values[key] = v.get<std::string>();
            }
        }
        values_ = std::move(values);
        return ReadResult::Loaded;
    } catch (const std::exception& e) {
        error = e.what();
        return ReadResult::Broken;
    }
}

std::string FilePrefsStore::SetAside(const std::string& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    // Never over an earlier one set aside in the same second.
    const std::string base = file + ".broken-" + std::to_string(stamp);
    // If the name ending in .broken-100 is taken, the next ones tried end in .broken-100-2 and
    // .broken-100-3.
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n)
        aside = base + "-" + std::to_string(n);
    // The result is used only as text for the log, so a failed move returns a remark in place of a
    // name.
    return Files::Move(file, aside) ? aside : std::string("(could not be moved)");
}

void FilePrefsStore::Load() {
    std::string error;
    auto main = ReadFile(path_, error);
    if (main == ReadResult::Loaded) {
        mainIsGood_ = true;
        return;
    }
    std::string what = "Preferences file " + path_ + " is missing";
    // SetAside renames the broken file while this message is being built, before the backup is
    // tried.
    if (main == ReadResult::Broken) what = "Preferences file " + path_ + " is unreadable (" + error + "); kept as " +
                                           SetAside(path_);
    const std::string backup = BackupPath();
    std::string backupError;
    auto copy = ReadFile(backup, backupError);
    if (copy == ReadResult::Loaded) {
        Log::Warning(what + "; loaded the last good copy " + backup);
        // mainIsGood_ stays false here, so the next Save writes the main file without first
        // replacing the backup, the only good copy at that point.
        dirty_ = true;  // write the main file back
        return;
    }
    values_.clear();
    // When both files are simply missing, as on a first start, nothing is logged.
    if (copy == ReadResult::Broken)
        Log::Error(what + "; its copy " + backup + " is unreadable too (" + backupError + "), kept as " +
                   SetAside(backup) + "; starting with empty preferences");
    else if (main == ReadResult::Broken)
        Log::Error(what + "; no good copy is left, starting with empty preferences");
}

void FilePrefsStore::Save() {
    if (!dirty_) return;
    // dirty_ stays set on this return, so the changes wait for a later call. After a failure at
    // 100 s with an interval of 10, calls before 110 s do nothing.
    if (failing_ && SteadySeconds() < lastFailure_ + retryInterval_) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) std::visit([&doc, &name = key](auto& x) { doc[name] = x; }, v);
    // The file about to be replaced becomes the last good copy; the main file stays in place until the new one
    // replaces it in one rename, so a kill never leaves the game without it.
    std::error_code ec;
    // The main file becomes the backup only if this store has loaded or written it successfully.
    if (mainIsGood_ && std::filesystem::is_regular_file(path_, ec)) {
        const std::string backup = BackupPath();
        // The old backup must go first, because create_hard_link fails when the target name
        // exists.
        std::filesystem::remove(backup, ec);
        // The link makes the backup a second name for the current file. Renaming the new file over
        // path_ then leaves the old content under the backup name. The copy below serves file
        // systems without hard links.
        std::filesystem::create_hard_link(path_, backup, ec);
        if (ec) std::filesystem::copy_file(path_, backup, std::filesystem::copy_options::overwrite_existing, ec);
    }
    std::string error;
    if (Files::WriteTextAtomic(path_, doc.dump(1), &error)) {
        dirty_ = false;
        mainIsGood_ = true;
        if (failing_) Log::Info("Preferences are written to " + path_ + " again");
        failing_ = false;
        return;
    }
    // Only the first failure in a row is logged; failing_ silences the rest until a write
    // succeeds.
    if (!failing_)
        Log::Error("Preferences could not be written to " + path_ + " (" + error +
                   "); progress cannot be saved, retrying every " + std::to_string(static_cast<int>(retryInterval_)) +
                   " s");
    failing_ = true;
    // Taken after the attempt, so the interval counts from the end of a slow write.
    lastFailure_ = SteadySeconds();
}

// Each call looks up the current engine again, so no store is remembered between runs.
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
PrefsStore& Prefs::Named(const std::string& name) { return Engine::Current().Prefs(name); }

}  // namespace engine
