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
    bool Dirty() const { return dirty_; }
    const std::map<std::string, Value>& Values() const { return values_; }

protected:
    void Set(const std::string& key, Value value);
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

class MemoryPrefsStore final : public PrefsStore {};

// One JSON file, rewritten through a temporary file and a rename. A broken file is logged and set
// aside under a new name, never silently lost.
class FilePrefsStore final : public PrefsStore {
public:
    explicit FilePrefsStore(std::string path);
    void Save() override;
    const std::string& Path() const { return path_; }

private:
    void Load();
    std::string path_;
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
};

}  // namespace engine
