/*
 * Turns the manifest text into groups of bundle records, answers lookups on them and writes them
 * back as JSON. Parse hands the document to ReadManifest, which descends through groups and
 * bundles; the small readers throw on a wrong type, and Parse turns that into a reason for its
 * caller. Unusable names are dropped singly, while a wrong type refuses the whole manifest. The
 * lookups scan vectors in manifest order, so that order decides which of several matches wins.
 */
#include "assets/AssetBundleVersionInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/CommonUtil.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Framework::Asset {
namespace {

using Json = nlohmann::ordered_json;

// Carries a refusal from the nested readers up to Parse, which catches it and passes its text on
// as the error.
class ManifestError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the path shown in errors: "assetBundleGroups.ui" and "BaseGroup" give
// "assetBundleGroups.ui.BaseGroup", while an empty path gives the bare key.
std::string Where(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }

// The member, or null when it is absent or JSON null.
const Json* Member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// The overloads share one rule: an absent or null member leaves out at the default its owner gave
// it, and a member of another type throws.
void Read(const Json& obj, const char* key, const std::string& at, std::string& out) {
    if (const Json* v = Member(obj, key)) {
        if (!v->is_string()) throw ManifestError(Where(at, key) + " is not a text");
        out = v->get<std::string>();
    }
}

void Read(const Json& obj, const char* key, const std::string& at, bool& out) {
    if (const Json* v = Member(obj, key)) {
        if (!v->is_boolean()) throw ManifestError(Where(at, key) + " is not a boolean");
        out = v->get<bool>();
    }
}

// The JSON library keeps non-negative integers as unsigned and negative ones as signed, so the
// range is tested separately for the two. 2147483648 is refused instead of wrapping to a negative
// number, and 1.0 is refused because it is stored as a float.
void Read(const Json& obj, const char* key, const std::string& at, int32_t& out) {
    const Json* v = Member(obj, key);
    if (!v) return;
    if (!v->is_number_integer()) throw ManifestError(Where(at, key) + " is not an integer");
    bool fits = v->is_number_unsigned()
                    ? v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                    : v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          v->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) throw ManifestError(Where(at, key) + " is out of range");
    out = static_cast<int32_t>(v->get<int64_t>());
}

const Json& RequireObject(const Json& v, const std::string& at) {
    if (!v.is_object()) throw ManifestError(at + " is not an object");
    return v;
}

AssetBundleInfo ReadBundle(const Json& v, const std::string& at) {
    RequireObject(v, at);
    AssetBundleInfo info;
    // Read has no overload for the enum, so the mode passes through an integer; an absent member
    // gives 0.
    int32_t mode = 0;
    Read(v, "releaseMode", at, mode);
    info.releaseMode = static_cast<ReleaseMode>(mode);
    Read(v, "AssetBundleName", at, info.AssetBundleName);
    // A dependency with an unusable path costs that one entry, but an entry that is not a text
    // refuses the manifest.
    if (const Json* deps = Member(v, "DependenciesBundleNames")) {
        const std::string depsAt = Where(at, "DependenciesBundleNames");
        if (!deps->is_array()) throw ManifestError(depsAt + " is not an array");
        for (auto& d : *deps) {
            if (!d.is_string()) throw ManifestError(depsAt + " holds something other than a text");
            auto name = d.get<std::string>();
            // Dependencies are opened from the bundle folder too.
            if (!engine::Files::IsSafeRelativePath(name)) {
                engine::Log::Error("Manifest: dependency " + name + " of " + at + " left out, not a plain relative path");
                continue;
            }
            info.DependenciesBundleNames.push_back(std::move(name));
        }
    }
    Read(v, "HashString", at, info.HashString);
    Read(v, "Size", at, info.Size);
    Read(v, "BaseBundle", at, info.BaseBundle);
    return info;
}

AssetBundleGroupInfo ReadGroup(const Json& v, const std::string& at) {
    RequireObject(v, at);
    AssetBundleGroupInfo group;
    Read(v, "BaseGroup", at, group.BaseGroup);
    Read(v, "GroupName", at, group.GroupName);
    const Json* bundles = Member(v, "AssetBundles");
    // A group without bundles is valid and stays in the manifest as an empty group.
    if (!bundles) return group;
    const std::string bundlesAt = Where(at, "AssetBundles");
    RequireObject(*bundles, bundlesAt);
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        const std::string& key = it.key();
        // The record is read before its key is judged, so a wrong type inside a bundle that would
        // be left out still refuses the manifest.
        AssetBundleInfo info = ReadBundle(it.value(), Where(bundlesAt, key));
        if (!engine::Files::IsSafeRelativePath(key)) {
            engine::Log::Error("Manifest: bundle " + key + " left out, not a plain relative path");
            continue;
        }
        // Key and name must agree because the update collects AssetBundleName for download and
        // then looks the record up again by that text.
        if (info.AssetBundleName != key) {
            engine::Log::Error("Manifest: bundle " + key + " left out, its AssetBundleName is " + info.AssetBundleName);
            continue;
        }
        group.AssetBundles.emplace_back(key, std::move(info));
    }
    return group;
}

// The index goes into the error path, as in "preloadConditions[0].groupName", and one malformed
// entry refuses the whole manifest.
std::vector<PreloadConditionItem> ReadConditions(const Json& v) {
    if (!v.is_array()) throw ManifestError("preloadConditions is not an array");
    std::vector<PreloadConditionItem> out;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = "preloadConditions[" + std::to_string(i) + "]";
        RequireObject(v[i], at);
        PreloadConditionItem item;
        Read(v[i], "taskCondition", at, item.taskCondition);
        Read(v[i], "groupName", at, item.groupName);
        out.push_back(std::move(item));
    }
    return out;
}

AssetBundleVersionInfo ReadManifest(const Json& doc) {
    AssetBundleVersionInfo info;
    const Json* version = Member(doc, "Version");
    // Tested separately because Read would pass over a missing member in silence.
    if (!version) throw ManifestError("Version is missing");
    Read(doc, "Version", "", info.Version);
    if (!AssetBundleVersionInfo::IsValidVersion(info.Version))
        throw ManifestError("Version \"" + info.Version + "\" is not three dot-separated numbers");
    if (const Json* groups = Member(doc, "assetBundleGroups")) {
        RequireObject(*groups, "assetBundleGroups");
        // The ordered JSON type iterates in document order, which gives assetBundleGroups its
        // manifest order.
        for (auto it = groups->begin(); it != groups->end(); ++it)
            info.assetBundleGroups.emplace_back(it.key(), ReadGroup(it.value(), "assetBundleGroups." + it.key()));
    }
    // An absent or null member leaves the optional unset, whereas an empty array gives a set but
    // empty list.
    if (const Json* conditions = Member(doc, "preloadConditions")) info.preloadConditions = ReadConditions(*conditions);
    return info;
}

// A whole decimal integer of 32 bits, an optional minus sign allowed.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "12a" stops at the "a". A number too large for int
    // comes back as an error code, and a leading space or plus sign is not accepted.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Exceptions of the JSON library and of the readers end here, so callers see a malformed manifest
// as nullopt. The reason is written on refusal and left untouched on success.
std::optional<AssetBundleVersionInfo> AssetBundleVersionInfo::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<AssetBundleVersionInfo> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return fail(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) return fail("the manifest is not a JSON object");
    try {
        return ReadManifest(doc);
    } catch (const ManifestError& e) {
        return fail(e.what());
    } catch (const Json::exception& e) {
        return fail(e.what());
    }
}

bool AssetBundleVersionInfo::IsValidVersion(std::string_view version) {
    size_t parts = 0;
    while (true) {
        size_t dot = version.find('.');
        std::string_view part = version.substr(0, dot);
        // ParseInt allows a minus sign, so it is ruled out here first. "1..3" and "1.2.3." fail on
        // an empty part.
        if (part.empty() || part.front() == '-' || !ParseInt(part)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parts >= 3;
}

bool AssetBundleVersionInfo::AssetInBundle(std::string_view assetName, std::string_view bundleKey) {
    const size_t n = assetName.size(), k = bundleKey.size();
    // The length test comes first, which keeps index k within the name, and it asks for at least
    // one character after the slash. For the key "ui/main" of 7 characters, "ui/main/a" has its
    // slash at index 7 and matches, while "ui/main2/a" has a "2" there and does not.
    if (n > k + 1 && assetName[k] == '/' && assetName.find(bundleKey) != std::string_view::npos) return true;
    return n == k && assetName == bundleKey;
}

int AssetBundleVersionInfo::GroupIndex(const std::string& groupName) {
    size_t first = groupName.find('_');
    if (first == std::string::npos) return 100;
    size_t second = groupName.find('_', first + 1);
    std::string_view part(groupName);
    // Cuts out the text between the first two underscores, or up to the end without a second one:
    // "ui_12_hd" has them at 2 and 5, so two characters from index 3 give 12.
    part = part.substr(first + 1, second == std::string::npos ? std::string_view::npos : second - first - 1);
    return ParseInt(part).value_or(0);
}

// Keys may nest, and the first match wins, not the longest: for "ui/main/a" a bundle "ui" listed
// before "ui/main" is returned.
AssetBundleInfo AssetBundleVersionInfo::GuessBundleByAssetName(const std::string& assetName) const {
    if (assetName.empty()) return AssetBundleInfo::Empty;
    for (auto& [groupName, group] : assetBundleGroups)
        for (auto& [key, record] : group.AssetBundles)
            if (AssetInBundle(assetName, key)) return record;
    return AssetBundleInfo::Empty;
}

// The pointer leads into the vector, so a later Add can move the groups and leave it dangling.
const AssetBundleGroupInfo* AssetBundleVersionInfo::GetGroup(const std::string& groupName) const {
    for (auto& [name, group] : assetBundleGroups)
        if (name == groupName) return &group;
    return nullptr;
}

AssetBundleGroupInfo* AssetBundleVersionInfo::GetGroup(const std::string& groupName) {
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<AssetBundleGroupInfo*>(std::as_const(*this).GetGroup(groupName));
}

std::vector<std::string> AssetBundleVersionInfo::GetAllBundles() const {
    std::vector<std::string> out;
    for (auto& [groupName, group] : assetBundleGroups)
        for (auto& [key, record] : group.AssetBundles) out.push_back(key);
    return out;
}

std::vector<std::string> AssetBundleVersionInfo::GetNotBaseGroupNames() const {
    std::vector<std::pair<int, std::string>> indexed;
    for (auto& [name, group] : assetBundleGroups)
        if (!group.BaseGroup) indexed.emplace_back(GroupIndex(name), name);
    // Comparing the index alone lets the stable sort keep ties in place: a_2, b, c_1, d_2 have the
    // indices 2, 100, 1, 2 and come out as c_1, a_2, d_2, b.
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [index, name] : indexed) out.push_back(name);
    return out;
}

std::vector<std::string> AssetBundleVersionInfo::GetGroupNames() const {
    std::vector<std::string> out;
    for (auto& [name, group] : assetBundleGroups) out.push_back(name);
    return out;
}

std::vector<std::string> AssetBundleVersionInfo::GetAssetBundlesByGroupName(const std::string& groupName) const {
    const AssetBundleGroupInfo* group = GetGroup(groupName);
    // An unknown group gives an empty list, just as an empty group would.
    return group ? group->GetAllBundleNames() : std::vector<std::string>{};
}

std::string AssetBundleVersionInfo::GetAssetBundleByKeyAndName(const std::string& groupName,
                                                               const std::string& name) const {
    const AssetBundleGroupInfo* group = GetGroup(groupName);
    // Unlike GetAssetBundleHash, a failed lookup here returns empty text without logging.
    if (!group || name.empty()) return {};
    const AssetBundleInfo* record = group->Find(name);
    return record ? record->AssetBundleName : std::string();
}

std::string AssetBundleVersionInfo::GetAssetBundleHash(const std::string& groupName, const std::string& name) const {
    const AssetBundleGroupInfo* group = GetGroup(groupName);
    // The two log texts tell the cases apart: "error" for an unknown group or an empty name,
    // "error2" for a known group that lacks the bundle.
    if (!group || name.empty()) {
        engine::Log::Error("GetAssetBundleHash error:" + groupName + "->" + name);
        return {};
    }
    const AssetBundleInfo* record = group->Find(name);
    if (!record) {
        engine::Log::Error("GetAssetBundleHash error2:" + groupName + "->" + name);
        return {};
    }
    return record->HashString;
}

void AssetBundleVersionInfo::Add(const std::string& groupName, const AssetBundleGroupInfo& group) {
    // Names must stay unique: GetGroup stops at the first match, and in ToJson a second group of
    // the same name would overwrite the first.
    if (ContainGroup(groupName)) {
        engine::Log::Error("资源组重名:" + groupName);
        return;
    }
    assetBundleGroups.emplace_back(groupName, group);
}

AssetBundleVersionInfo& AssetBundleVersionInfo::SubAssetVersionIncrease() {
    Version = CommonUtil::SubAssetVersionIncrease(Version);
    return *this;
}

// Groups are written in their stored order, so the order that the lookups depend on survives being
// written and parsed again.
nlohmann::ordered_json AssetBundleVersionInfo::ToJson() const {
    Json j = Json::object();
    j["Version"] = Version;
    j["assetBundleGroups"] = Json::object();
    for (auto& [name, group] : assetBundleGroups) j["assetBundleGroups"][name] = group.ToJson();
    if (preloadConditions) {
        j["preloadConditions"] = Json::array();
        for (auto& c : *preloadConditions)
            j["preloadConditions"].push_back(Json{{"taskCondition", c.taskCondition}, {"groupName", c.groupName}});
    } else {
        // Written as null instead of being left out; Parse reads null as absent, so the optional
        // comes back unset.
        j["preloadConditions"] = nullptr;
    }
    return j;
}

}  // namespace Framework::Asset
