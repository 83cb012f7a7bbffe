#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LevelDesign;

// One file or folder of the design store.
class LevelItem final {
public:
    LevelItem() = default;
    // path is the full path the entry is made from.
    LevelItem(const std::string& path, bool isFolder);

    std::string name;
    std::int32_t world = 0;
    std::int32_t number = 0;
    // Taken from a file's name; 0 for a folder.
    std::int32_t ID = 0;
    std::string parent;
    // Relative to the store; a file's without its name.
    std::string path;
    bool isDirectory = false;
    // The file's text once read.
    std::optional<std::string> coutent;

    std::shared_ptr<LevelItem> Clone() const { return std::make_shared<LevelItem>(*this); }
    std::string ToString() const { return isDirectory ? path : name; }
};

// The editor's level files under the data folder: "LevelItem_<id>.json" designs anywhere in the store
// and "World_<n>/Level_<m>.json" world levels. Every path it reads is kept inside the store.
class WorldLoader final {
public:
    static inline const std::string ParentPath = "Export/Match3Submodule/Export/levels/Design/";
    static inline const std::string World_prefix = "World_";
    static constexpr std::int32_t Level_count_in_world = 50;
    static inline std::map<std::int32_t, std::shared_ptr<LevelItem>> allLevelFileInfos;
    static inline std::vector<std::shared_ptr<LevelItem>> fileInfolist;

    // The data folder's store, ending in "/".
    static std::string StorePath();
    // The store's file of a design.
    static std::string DesignFilePath(std::int32_t id);
    static std::string WorldPath(std::int32_t world);

    // Folder names and file names are plain: not empty, no "/" or "\\", not "." or "..", no ":" or NUL.
    // False and the reason in *error otherwise.
    static bool IsPlainName(const std::string& name, std::string* error = nullptr);
    // store + relative when every "/"-separated part of relative is a plain name (a trailing "/" is
    // allowed, an empty relative is the store itself); nullopt and an error line otherwise.
    static std::optional<std::string> ResolveInStore(const std::string& relative);

    // Files of a folder before its sub-folders; each sub-folder is followed by its own listing.
    static std::vector<std::shared_ptr<LevelItem>> getAllLevelFileInfo();
    static std::string getName(const std::string& path);
    static std::string getIdFromName(const std::string& name);
    // Null for a file outside the store or one that can't be read. Throws LevelFileError for a file
    // that does not parse.
    static std::shared_ptr<LevelDesign> fromLevelFile(LevelItem& entry);
    // Null, with an error line, when the design's path is not a plain relative folder.
    static std::shared_ptr<LevelItem> fromLevelDesign(const LevelDesign& design);
    static std::vector<std::shared_ptr<LevelDesign>> getAllLevelDesigns();
    static std::vector<std::string> GameWorlds();
    static std::vector<std::string> LevelsInWorld(std::int32_t world);
    static bool CreateLevel(std::int32_t world, std::int32_t level, const std::string& text);
    // Nullopt when the world folder or its level file is missing.
    static std::optional<std::string> GetWorldLevel(std::int32_t world, std::int32_t level);
    static std::int32_t CreateWorld();

private:
    static void GetLevelFile(const std::string& folder, std::vector<std::shared_ptr<LevelItem>>& out);
};
