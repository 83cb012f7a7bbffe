/*
 * Finds, reads and creates the level files of the level editor in a store folder under the
 * project's data path. A recursive scan makes one LevelItem for each folder and .json file, and
 * getAllLevelFileInfo keeps the result in two static lists. fromLevelDesign answers from the list
 * by id first, so a scan has to run before it can find existing files. fromLevelFile reads an
 * item's text on first use and hands it to the parser. The methods that take a world number build
 * their paths directly and don't use those lists.
 */
#include "board/WorldLoader.h"

#include <charconv>

#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The constant exists so that its initialiser registers the hook during static initialisation. The
// hook empties both static lists on an engine reset, so items from an earlier scan don't carry
// over.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] {
        WorldLoader::allLevelFileInfos.clear();
        WorldLoader::fileInfolist.clear();
    });
    return true;
}();

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string WithoutPrefix(const std::string& text, const std::string& prefix) {
    return StartsWith(text, prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

// parent holds the full path, which fromLevelFile later reads from, while path is relative to the
// store. For a file at "A/b.json" in the store, path becomes "A/" with the slash kept; for a
// folder it is the whole relative path.
LevelItem::LevelItem(const std::string& fullPath, bool isFolder)
    : name(WorldLoader::getName(fullPath)), parent(fullPath), isDirectory(isFolder) {
    const std::string relative = WithoutPrefix(fullPath, WorldLoader::StorePath());
    if (isFolder) {
        path = relative;
        return;
    }
    path = EndsWith(relative, name) ? relative.substr(0, relative.size() - name.size()) : relative;
    const std::string id = WorldLoader::getIdFromName(name);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The number must use up the whole id. "12b" parses as 12 but stops before the b, so value has
    // to be set back to 0, which getAllLevelFileInfo treats as having no id. An empty or
    // out-of-range id ends here too.
    if (ec != std::errc() || end != id.data() + id.size()) {
        engine::Log::Warning("level editor: \"" + fullPath + "\" has no level id in its name");
        value = 0;
    }
    ID = value;
}

std::string WorldLoader::StorePath() {
    return engine::App::ProjectDataPath() + "/" + ParentPath;
}

std::string WorldLoader::DesignFilePath(std::int32_t id) {
    return StorePath() + LevelDesign::Level_prefix + std::to_string(id) + ".json";
}

std::string WorldLoader::WorldPath(std::int32_t world) {
    return StorePath() + World_prefix + std::to_string(world);
}

// Accepts a single path component, so separators, drive colons and the two dot names are refused.
// The reason is written only when error is given.
bool WorldLoader::IsPlainName(const std::string& name, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (name.empty()) return fail("an empty name");
    if (name == "." || name == "..") return fail("a name of \".\" or \"..\"");
    for (char c : name) {
        if (c == '/') return fail("a name with \"/\"");
        if (c == '\\') return fail("a name with \"\\\"");
        if (c == ':') return fail("a name with \":\"");
        if (c == '\0') return fail("a name with a NUL");
    }
    return true;
}

// Checks a path relative to the store piece by piece and returns the full path, or logs the reason
// and returns nothing. It works on the text alone and doesn't look at whether the file exists. An
// empty path gives the store folder itself.
std::optional<std::string> WorldLoader::ResolveInStore(const std::string& relative) {
    std::string why;
    if (!relative.empty() && relative.front() == '/') {
        why = "an absolute path";
    } else {
        // One trailing slash is allowed for folder paths. Other empty pieces are refused: "A/B/"
        // passes as A and B, while "A//B" fails at its empty middle piece.
        std::string rest = EndsWith(relative, "/") ? relative.substr(0, relative.size() - 1) : relative;
        size_t at = 0;
        while (!rest.empty() && why.empty()) {
            size_t slash = rest.find('/', at);
            // The result can be ignored because a refusal fills why, which ends the loop and is
            // tested after it.
            IsPlainName(rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at), &why);
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
    }
    if (!why.empty()) {
        engine::Log::Error("level editor: refused the path \"" + relative + "\": " + why +
                           "; files stay inside " + ParentPath);
        return std::nullopt;
    }
    return StorePath() + relative;
}

// Appends the files of a folder before its subfolders, and each subfolder's item just before its
// contents. out is added to and never cleared, which the recursion relies on.
void WorldLoader::GetLevelFile(const std::string& folder, std::vector<std::shared_ptr<LevelItem>>& out) {
    for (const auto& file : engine::Files::ListFiles(folder))
        if (engine::Files::Extension(file) == ".json") out.push_back(std::make_shared<LevelItem>(file, false));
    for (const auto& sub : engine::Files::ListDirectories(folder)) {
        out.push_back(std::make_shared<LevelItem>(sub, true));
        GetLevelFile(sub, out);
    }
}

std::vector<std::shared_ptr<LevelItem>> WorldLoader::getAllLevelFileInfo() {
    std::vector<std::shared_ptr<LevelItem>> list;
    std::string store = StorePath();
    // Drops the final slash, which StorePath keeps so that names can be appended to it directly.
    store.pop_back();
    GetLevelFile(store, list);
    engine::Log::Info("file count ==" + std::to_string(list.size()));
    allLevelFileInfos.clear();
    // When two files share an id, the later one in scan order takes the entry, so a file in a
    // subfolder replaces one directly in the store.
    for (const auto& item : list)
        if (item->ID != 0) allLevelFileInfos[item->ID] = item;
    // The returned list, the saved list and the id map share the same items, so text loaded
    // through one of them is there for the others.
    fileInfolist = list;
    return list;
}

std::string WorldLoader::getName(const std::string& path) {
    if (path.empty()) return "unknown_file";
    if (path == ParentPath) return "root";
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Skips as many characters as the prefix has, then stops at the first dot or at the end of the
// name. A name no longer than the prefix gives an empty id, which LevelItem turns into 0.
std::string WorldLoader::getIdFromName(const std::string& name) {
    if (name.size() <= LevelDesign::Level_prefix.size()) return {};
    std::string rest = name.substr(LevelDesign::Level_prefix.size());
    return rest.substr(0, rest.find('.'));
}

// A folder gives an empty design rather than null; null from here means the path was refused or
// the file couldn't be read.
std::shared_ptr<LevelDesign> WorldLoader::fromLevelFile(LevelItem& entry) {
    if (entry.isDirectory) {
        engine::Log::Info("is folder");
        return std::make_shared<LevelDesign>();
    }
    // The text stays in the entry after the first read, so later changes on disk aren't seen
    // through the same item. A failed read stores nothing and can be tried again.
    if (!entry.coutent) {
        const std::string store = StorePath();
        // The entry carries a full path, so the store prefix is cut off and the rest goes through
        // the same check as relative paths before the disk is read.
        if (!StartsWith(entry.parent, store) || !ResolveInStore(entry.parent.substr(store.size()))) {
            engine::Log::Error("level editor: \"" + entry.parent + "\" is not a file of the store");
            return nullptr;
        }
        auto text = engine::Files::ReadText(entry.parent);
        if (!text) {
            engine::Log::Error("level editor: can't read \"" + entry.parent + "\"");
            return nullptr;
        }
        entry.coutent = std::move(*text);
    }
    return LevelDesignParser::EditorLevelDesignParse(*entry.coutent, entry.name);
}

std::shared_ptr<LevelItem> WorldLoader::fromLevelDesign(const LevelDesign& design) {
    // A scanned item with the same id wins, even if the design names another folder.
    auto found = allLevelFileInfos.find(design.ID);
    if (found != allLevelFileInfos.end()) return found->second;
    const std::string folder = design.path.value_or("");
    // Folder and file name are simply joined, so without the slash a folder "A" and a name "b"
    // would become "Ab.json" beside the folder instead of "A/b.json" in it.
    if (!folder.empty() && !EndsWith(folder, "/")) {
        engine::Log::Error("level editor: refused the path \"" + folder + "\": a folder path ends in \"/\"");
        return nullptr;
    }
    auto full = ResolveInStore(folder + design.ToString() + ".json");
    if (!full) return nullptr;
    // Only describes where the level belongs; no file is written here.
    return std::make_shared<LevelItem>(*full, false);
}

// Scans afresh into a local list and leaves the static lists alone. Items whose design comes back
// null are left out, so the result can be shorter than the number of files.
std::vector<std::shared_ptr<LevelDesign>> WorldLoader::getAllLevelDesigns() {
    std::vector<std::shared_ptr<LevelItem>> list;
    std::string store = StorePath();
    store.pop_back();
    GetLevelFile(store, list);
    std::vector<std::shared_ptr<LevelDesign>> designs;
    for (const auto& item : list) {
        if (item->isDirectory) continue;
        engine::Log::Info("filePath ===" + item->parent);
        if (auto design = fromLevelFile(*item)) designs.push_back(design);
    }
    return designs;
}

std::vector<std::string> WorldLoader::GameWorlds() {
    std::string store = StorePath();
    store.pop_back();
    auto folders = engine::Files::ListDirectories(store);
    for (const auto& f : folders) engine::Log::Info("fold == " + f);
    return folders;
}

std::vector<std::string> WorldLoader::LevelsInWorld(std::int32_t world) {
    auto files = engine::Files::ListFiles(WorldPath(world));
    for (const auto& f : files) engine::Log::Info("file == " + f);
    return files;
}

bool WorldLoader::CreateLevel(std::int32_t world, std::int32_t level, const std::string& text) {
    return engine::Files::WriteTextAtomic(WorldPath(world) + "/Level_" + std::to_string(level) + ".json", text);
}

std::optional<std::string> WorldLoader::GetWorldLevel(std::int32_t world, std::int32_t level) {
    const std::string folder = WorldPath(world);
    // Tells a missing world, logged as an error, from a missing level, logged as a warning; the
    // caller gets an empty result for both.
    if (!engine::Files::DirectoryExists(folder)) {
        engine::Log::Error("Êñá‰ª∂Â§π‰∏çÂ≠òÂú®ÔºÅ");
        return std::nullopt;
    }
    const std::string file = folder + "/Level_" + std::to_string(level) + ".json";
    auto text = engine::Files::ReadText(file);
    if (!text) engine::Log::Warning("level editor: no level file \"" + file + "\"");
    return text;
}

std::int32_t WorldLoader::CreateWorld() {
    // Counts the folders directly in the store, whatever their names, and adds one: three folders
    // give world 4.
    const auto world = static_cast<std::int32_t>(GameWorlds().size()) + 1;
    std::string folder = WorldPath(world);
    if (engine::Files::DirectoryExists(folder)) folder += "-copy";
    engine::Files::CreateDirectory(folder);
    return world;
}
