/*
 * Loads the bundle settings from a JSON resource and answers lookups on them. Inst builds the
 * single instance on first use, filling groups, their entries and sub-bundles through the nested
 * Read functions. The lookups share one walk, FindInGroup, and differ in the match they pass to
 * it, so its order decides which entry wins. The update methods change the sub-bundle lists, and
 * with them the pointers that earlier lookups returned may become invalid.
 */
#include "assets/AssetBundleConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "assets/AssetBundleVersionInfo.h"
#include "assets/FilePathTools.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Lower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

template <class T>
void Read(const Json& doc, const char* key, T& field) {
    engine::ReadJsonField(doc, key, field, "AssetBundleConfig");
}

template <class E>
void ReadEnum(const Json& obj, const char* key, E& field) {
    // Starting from the field's present value keeps the default when Read leaves the value alone.
    // The number isn't checked against the enum's members.
    int value = static_cast<int>(field);
    Read(obj, key, value);
    field = static_cast<E>(value);
}

// Reads each object of the array member with readOne; anything else in it is logged and skipped.
template <class T, class F>
void ReadList(const Json& obj, const char* key, std::vector<T>& out, F readOne) {
    auto it = obj.find(key);
    // An absent or null list isn't an error; out stays as it was.
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_array()) {
        engine::Log::Error(std::string("AssetBundleConfig: field ") + key + " is not a list");
        return;
    }
    for (auto& item : *it) {
        if (!item.is_object()) {
            engine::Log::Error(std::string("AssetBundleConfig: an entry of ") + key + " is not an object");
            continue;
        }
        // A fresh value for each entry, so keys missing from one entry fall back to the defaults
        // and not to the previous entry's values.
        T value;
        readOne(item, value);
        out.push_back(std::move(value));
    }
}

void ReadBundleInfo(const Json& j, BundleInfo& info) {
    Read(j, "Path", info.Path);
    Read(j, "BaseBundle", info.BaseBundle);
    ReadEnum(j, "releaseMode", info.releaseMode);
}

void ReadMultiBundleInfo(const Json& j, MultiBundleInfo& info) {
    // MultiBundleInfo derives from BundleInfo, so the shared fields are read by the same function
    // that reads the sub-bundles.
    ReadBundleInfo(j, info);
    Read(j, "Multiple", info.Multiple);
    ReadList(j, "subBundleInfos", info.subBundleInfos, ReadBundleInfo);
    Read(j, "multipleView", info.multipleView);
}

void ReadGroup(const Json& j, BundleGroup& group) {
    Read(j, "BaseGroup", group.BaseGroup);
    Read(j, "GroupName", group.GroupName);
    ReadList(j, "bundleInfos", group.bundleInfos, ReadMultiBundleInfo);
}

void ReadCondition(const Json& j, PreloadConditionItem& item) {
    Read(j, "taskCondition", item.taskCondition);
    Read(j, "groupName", item.groupName);
}

// Entries in walk order: for a multi-bundle with Multiple set, its sub-bundles, then itself.
template <class F>
const BundleInfo* FindInGroup(const BundleGroup& group, F match) {
    for (auto& multi : group.bundleInfos) {
        // Sub-bundles left in the list while Multiple is off take no part in the search.
        if (multi.Multiple)
            for (auto& sub : multi.subBundleInfos)
                if (match(sub, true)) return &sub;
        if (match(multi, false)) return &multi;
    }
    return nullptr;
}

template <class F>
const BundleInfo* FindInGroups(const std::vector<BundleGroup>& groups, F match) {
    for (auto& group : groups)
        if (const BundleInfo* found = FindInGroup(group, match)) return found;
    return nullptr;
}

// The initialiser registers the hook a single time, so an engine reset drops the settings and they
// don't carry over into the next engine.
const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { AssetBundleConfig::Unload(); });
    return true;
}();

}  // namespace

// Adds what the folder holds now to the existing list and keeps known entries with their own
// flags. If the list has "A/x" and the folder yields "A/x" and "A/y", only "A/y" is appended.
// Entries whose folder or file has gone stay until Multiple is switched.
void MultiBundleInfo::update() {
    // A switch in either direction empties the list, so turning Multiple back on starts from the
    // folder alone.
    if (Multiple != multipleView) {
        multipleView = Multiple;
        subBundleInfos.clear();
    }
    if (!Multiple || !engine::Engine::HasCurrent() || engine::App::ProjectDataPath().empty()) return;
    using Framework::Asset::FilePathTools;
    const std::string folder = FilePathTools::GetFullpathRelativeExport(Path);
    auto add = [this](const std::string& full) {
        std::string relative = FilePathTools::GetShortPathRelativeExport(full);
        bool known = std::any_of(subBundleInfos.begin(), subBundleInfos.end(),
                                 [&](const BundleInfo& b) { return b.Path == relative; });
        if (known) return;
        BundleInfo sub;
        sub.Path = std::move(relative);
        // A new sub-bundle takes over the flags of its parent as they are now; later changes to
        // the parent don't reach it.
        sub.BaseBundle = BaseBundle;
        sub.releaseMode = releaseMode;
        subBundleInfos.push_back(std::move(sub));
    };
    for (auto& dir : FilePathTools::GetSubFoldPaths(folder)) add(dir);
    for (auto& file : FilePathTools::GetFilePaths(folder)) add(file);
}

// Only sub-bundle paths go through NormalizePath; the entry's own path and the wanted path are
// just put in lower case.
const BundleInfo* BundleGroup::GetBundleInfo(const std::string& path) const {
    const std::string wanted = Lower(path);
    return FindInGroup(*this, [&](const BundleInfo& b, bool sub) {
        return Lower(sub ? Framework::Asset::FilePathTools::NormalizePath(b.Path) : b.Path) == wanted;
    });
}

bool BundleGroup::IsBaseBundle(const std::string& path) const {
    const BundleInfo* found = GetBundleInfo(path);
    return found && found->BaseBundle;
}

// A path that no entry matches gets ReleaseMode::Common, the same as an entry left at its default.
ReleaseMode BundleGroup::GetReleaseMode(const std::string& path) const {
    const BundleInfo* found = GetBundleInfo(path);
    return found ? found->releaseMode : ReleaseMode::Common;
}

// Each entry is judged by its own BaseBundle flag. For a Multiple entry that isn't base, with a
// base sub-bundle x and an ordinary y, OnlyBase gives x, while All gives x, y and then the entry.
std::vector<std::string> BundleGroup::GetBundlePaths(GetBundleMethod method) const {
    std::vector<std::string> paths;
    auto keep = [&](const BundleInfo& b) {
        if (method == GetBundleMethod::All || b.BaseBundle) paths.push_back(b.Path);
    };
    for (auto& multi : bundleInfos) {
        if (multi.Multiple)
            for (auto& sub : multi.subBundleInfos) keep(sub);
        keep(multi);
    }
    return paths;
}

AssetBundleConfig* AssetBundleConfig::Inst() {
    if (!_instance) {
        (void)kResetRegistered;
        // The instance is stored before the asset is read, so after a failed load later calls
        // return the defaults without trying or logging again until Unload.
        _instance = std::make_unique<AssetBundleConfig>();
        auto doc = engine::Resources::LoadJson(ConfigPath);
        if (!doc || !doc->is_object()) {
            engine::Log::Error("AssetBundleConfig: settings asset " + ConfigPath + " is missing or broken; using defaults");
            return _instance.get();
        }
        AssetBundleConfig& c = *_instance;
        ReadEnum(*doc, "appChannel", c.appChannel);
        Read(*doc, "appVersion", c.appVersion);
        Read(*doc, "AssetVersion", c.AssetVersion);
        Read(*doc, "UseAssetBundle", c.UseAssetBundle);
        Read(*doc, "ReleaseImmediate", c.ReleaseImmediate);
        Read(*doc, "CompleteAsset", c.CompleteAsset);
        ReadList(*doc, "Groups", c.Groups, ReadGroup);
        ReadList(*doc, "preloadConditions", c.preloadConditions, ReadCondition);
    }
    return _instance.get();
}

void AssetBundleConfig::Unload() { _instance.reset(); }

Appchannel AssetBundleConfig::AppChannel() {
    appChannel = Appchannel::GooglePlay;
    return appChannel;
}

// Unlike BundleGroup::GetBundleInfo, this compares case as well and searches all groups.
const BundleInfo* AssetBundleConfig::GetAssetBundleInfo(const std::string& name) const {
    return FindInGroups(Groups, [&](const BundleInfo& b, bool) { return b.Path == name; });
}

// Since sub-bundles are tried before their parent, an asset that matches both is given to the
// sub-bundle.
const BundleInfo* AssetBundleConfig::GuessBundleByAssetName(const std::string& assetName) const {
    if (assetName.empty()) return nullptr;
    return FindInGroups(Groups, [&](const BundleInfo& b, bool) {
        return Framework::Asset::AssetBundleVersionInfo::AssetInBundle(assetName, b.Path);
    });
}

void AssetBundleConfig::update() {
    for (auto& group : Groups)
        for (auto& multi : group.bundleInfos) multi.update();
}
