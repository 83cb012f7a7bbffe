#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// Key-value preferences with int, float and string values. A read of a key stored with another
// type gives the default.
class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;
    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes to the backing store, if any.
    virtual void Save() { dirty_ = false; }
    // True while the last write to the backing store failed.
    virtual bool SaveFailing() const { return false; }
    bool Dirty() const { return dirty_; }
    const std::map<std::string, Value>& Values() const { return values_; }

protected:
    void Set(const std::string& key, Value value);
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

class MemoryPrefsStore final : public PrefsStore {};

// One JSON file, rewritten through a temporary file and a rename; the file it replaces is kept as
// the last good copy (path + ".bak") and read when the file itself is missing or broken. A broken
// file is logged and set aside under a new name, never silently lost. A failed write is logged once
// and retried at most every RetryInterval() seconds until one succeeds.
class FilePrefsStore final : public PrefsStore {
public:
    explicit FilePrefsStore(std::string path);
    void Save() override;
    bool SaveFailing() const override { return failing_; }
    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }
    double RetryInterval() const { return retryInterval_; }
    void SetRetryInterval(double seconds) { retryInterval_ = seconds; }

private:
    enum class ReadResult { Missing, Loaded, Broken };
    void Load();
    ReadResult ReadFile(const std::string& file, std::string& error);
    std::string SetAside(const std::string& file);
    std::string path_;
    bool mainIsGood_ = false;  // the file at path_ is a complete save worth keeping as the copy
    bool failing_ = false;
    double retryInterval_ = 10;
    double lastFailure_ = 0;
};

// Static facade over the current engine's store.
class Prefs final {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // The named store beside the main one (Engine::Prefs(name)).
    static PrefsStore& Named(const std::string& name);
};

}  // namespace engine
