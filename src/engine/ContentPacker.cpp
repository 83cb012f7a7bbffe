/*
 * Turns a content folder into bundle files and a Version.txt manifest. Pack runs a Packer, which
 * reads and validates bundles.json into groups_ and bundles_, checks the bundles against one
 * another, builds the bytes of each in memory, and only then touches the output folder. A problem
 * is thrown as a Refusal from wherever it is found, and Pack turns it into the error text of its
 * result. Because building is finished before the first deletion or write, refused content leaves
 * an earlier output as it was.
 */
#include "engine/ContentPacker.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/AssetFile.h"
#include "engine/BundleWriter.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

namespace engine {
namespace {

using ojson = nlohmann::ordered_json;

// Thrown to abandon the whole run. It does not derive from std::exception, so a handler for that
// type would miss it; Pack catches it by its own type.
struct Refusal {
    std::string text;
};

// Puts the file first, so the message names what has to be changed. It does not return, which lets
// callers use a value straight after testing it.
[[noreturn]] void Refuse(const std::string& file, const std::string& why) {
    throw Refusal{file + ": " + why};
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// One bundle on its way through the packer: ReadBundle fills in everything but the bytes, Build
// adds those, and Write hashes and stores them.
struct Planned {
    std::string name;    // lower case, "/" separators
    std::string folder;  // absolute
    // Stays 1 when the list gives no releaseMode; ReadBundle accepts 0 to 3.
    int releaseMode = 1;
    bool baseBundle = false;
    std::vector<std::string> dependencies;
    // Index into Packer::groups_. Groups are only appended, so it stays right while the list
    // grows.
    size_t group = 0;
    std::string bytes;
};

struct Group {
    std::string name;
    bool base = false;
};

// Expects a path relative to the listed folder. A dot that begins a segment hides the path:
// "ui/.cache/a.png" contains "/.", while "ui/a.png" has its dot inside a segment and is kept.
bool IsHidden(const std::string& relative) {
    return relative[0] == '.' || relative.find("/.") != std::string::npos;
}

// The files of a folder but hidden ones (".gitkeep", anything in ".cache/").
std::vector<std::string> ContentFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> out;
    // The listed paths begin with the folder, so cutting folder.size() + 1 characters also drops
    // the slash. The folder must therefore be passed without a trailing slash.
    for (auto& f : Files::ListFiles(folder, recursive))
        if (!IsHidden(f.substr(folder.size() + 1))) out.push_back(f);
    return out;
}

// Counts dots in parts and the digits since the last dot. "1.0.0" ends with parts 2 and one digit,
// so 2 + 1 >= 3 passes; "1.0" has too few parts, "1..0" fails at the second dot, and "1.0.0." ends
// with no digits.
bool IsVersion(const std::string& v) {
    size_t parts = 0, digits = 0;
    for (char c : v) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && parts + 1 >= 3;
}

class Packer final {
public:
    Packer(std::string contentDir, std::string outDir)
        : content_(std::move(contentDir)), out_(std::move(outDir)), listFile_(content_ + "/bundles.json") {}

    std::vector<std::string> Run() {
        ReadList();
        CheckNestingAndDependencies();
        for (auto& b : bundles_) Build(b);
        return Write();
    }

private:
    [[noreturn]] void Bad(const std::string& why) const { Refuse(listFile_, why); }

    // Walks the members in file order and refuses a non-object or an unknown key before the
    // callback sees it. Callbacks that end in a plain else rely on this: the else stands for the
    // one allowed key left over, so a name added to the list needs its own branch.
    template <class F>
    void Members(const ojson& obj, const std::string& where, std::initializer_list<const char*> allowed,
                 F&& each) {
        if (!obj.is_object()) Bad(where + " must be an object");
        for (auto& [key, value] : obj.items()) {
            if (std::none_of(allowed.begin(), allowed.end(), [&member = key](const char* a) { return member == a; }))
                Bad("unknown member " + Quote(key) + " in " + where);
            each(key, value);
        }
    }

    void ReadList() {
        auto text = Files::ReadText(listFile_);
        if (!text) Refuse(listFile_, "not found");
        ojson doc;
        try {
            doc = ojson::parse(*text);
        } catch (const ojson::exception& e) {
            Bad(std::string("broken JSON: ") + e.what());
        }
        // The callback runs only for members that are present, so these flags are how a missing
        // one is noticed afterwards.
        bool hasVersion = false, hasGroups = false;
        Members(doc, "the file", {"Version", "Groups", "preloadConditions"},
                [&](const std::string& key, const ojson& v) {
                    if (key == "Version") {
                        if (!v.is_string() || !IsVersion(v.get<std::string>()))
                            Bad("\"Version\" must be a string of at least three dot-separated numbers, like "
                                "\"1.0.0\"");
                        version_ = v.get<std::string>();
                        hasVersion = true;
                    } else if (key == "Groups") {
                        if (!v.is_array()) Bad("\"Groups\" must be an array");
                        for (auto& g : v) ReadGroup(g);
                        hasGroups = true;
                    } else {
                        // Only stored here, because the conditions name groups and "Groups" may
                        // come later in the file. ReadPreload checks them once the walk is over.
                        preload_ = v;
                    }
                });
        if (!hasVersion) Bad("\"Version\" is missing");
        if (!hasGroups) Bad("\"Groups\" is missing");
        ReadPreload();
    }

    // Replaces preload_ with a checked copy in which each entry has taskCondition first and
    // groupName second, whatever order the file uses. A missing or null list becomes an empty
    // array, so the manifest gets an array either way.
    void ReadPreload() {
        if (preload_.is_null()) {
            preload_ = ojson::array();
            return;
        }
        if (!preload_.is_array()) Bad("\"preloadConditions\" must be an array");
        ojson out = ojson::array();
        for (auto& p : preload_) {
            ojson item = ojson::object();
            item["taskCondition"] = 0;
            item["groupName"] = "";
            Members(
                p, "a preload condition", {"taskCondition", "groupName"},
                [&](const std::string& key, const ojson& v) {
                    // The type is tested first, since get would throw on a string. The range keeps
                    // the value within 32 bits.
                    if (key == "taskCondition" && !(v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                                                    v.get<int64_t>() <= INT32_MAX))
                        Bad("\"taskCondition\" must be an integer");
                    if (key == "groupName" && !v.is_string()) Bad("\"groupName\" must be a string");
                    item[key] = v;
                });
            const std::string group = item["groupName"].get<std::string>();
            if (std::none_of(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == group; }))
                Bad("a preload condition names the group " + Quote(group) + ", which is not listed");
            out.push_back(std::move(item));
        }
        preload_ = std::move(out);
    }

    void ReadGroup(const ojson& g) {
        Group group;
        bool named = false;
        const ojson* bundles = nullptr;
        Members(g, "a group", {"GroupName", "BaseGroup", "Bundles"},
                [&](const std::string& key, const ojson& v) {
                    if (key == "GroupName") {
                        if (!v.is_string() || v.get<std::string>().empty())
                            Bad("\"GroupName\" must be a non-empty string");
                        group.name = v.get<std::string>();
                        named = true;
                    } else if (key == "BaseGroup") {
                        if (!v.is_boolean()) Bad("\"BaseGroup\" must be true or false");
                        group.base = v.get<bool>();
                    } else {
                        if (!v.is_array()) Bad("\"Bundles\" must be an array");
                        // Read after the walk, because "GroupName" may follow "Bundles" and the
                        // bundle messages need it. The pointer stays valid, as the parsed document
                        // lives in ReadList until all groups are read.
                        bundles = &v;
                    }
                });
        if (!named) Bad("a group has no \"GroupName\"");
        for (auto& other : groups_)
            if (other.name == group.name) Bad("the group " + Quote(group.name) + " is listed twice");
        // Must happen before the bundles are read: ReadBundle takes the index of the last group as
        // its own.
        groups_.push_back(group);
        if (bundles)
            for (auto& b : *bundles) ReadBundle(b, group.name);
    }

    // Turns one list entry into one planned bundle or, with "Multiple", into one for each
    // sub-folder that holds files.
    void ReadBundle(const ojson& b, const std::string& groupName) {
        Planned p;
        p.group = groups_.size() - 1;
        std::string path;
        bool multiple = false;
        const std::string where = "a bundle of the group " + Quote(groupName);
        Members(b, where, {"Path", "releaseMode", "BaseBundle", "Dependencies", "Multiple"},
                [&](const std::string& key, const ojson& v) {
                    if (key == "Path") {
                        if (!v.is_string()) Bad("\"Path\" of " + where + " must be a string");
                        path = v.get<std::string>();
                    } else if (key == "releaseMode") {
                        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 3)
                            Bad("\"releaseMode\" of " + where + " must be 0, 1, 2 or 3");
                        p.releaseMode = v.get<int>();
                    } else if (key == "BaseBundle" || key == "Multiple") {
                        if (!v.is_boolean()) Bad("\"" + key + "\" of " + where + " must be true or false");
                        (key == "Multiple" ? multiple : p.baseBundle) = v.get<bool>();
                    } else {
                        if (!v.is_array() ||
                            !std::all_of(v.begin(), v.end(), [](const ojson& d) { return d.is_string(); }))
                            Bad("\"Dependencies\" of " + where + " must be an array of bundle names");
                        for (auto& d : v) p.dependencies.push_back(d.get<std::string>());
                    }
                });
        if (path.empty()) Bad(where + " has no \"Path\"");
        // Has to pass before the path is joined to the Export folder and looked up on disk.
        if (!Files::IsSafeRelativePath(path))
            Bad("the bundle path " + Quote(path) + " is not a plain relative path under Export");
        const std::string folder = content_ + "/Export/" + path;
        if (!Files::DirectoryExists(folder))
            Bad("the bundle path " + Quote(path) + " has no folder " + folder);
        if (!multiple) {
            p.name = AssetKey(path);
            p.folder = folder;
            Add(std::move(p));
            return;
        }
        // Each sub-folder holding files becomes a bundle; the folder itself can't be one, since its
        // bundle file would take the place of the sub-bundles' folder.
        if (auto loose = ContentFiles(folder, false); !loose.empty())
            Refuse(loose.front(), "lies directly in the multiple bundle path " + Quote(path) +
                                      "; only its sub-folders become bundles");
        // Compared after the loop to notice that no sub-folder gave a bundle.
        const size_t before = bundles_.size();
        for (auto& sub : Files::ListDirectories(folder)) {
            // Sub-folders without visible files are passed over here, since Build would refuse a
            // bundle with no files.
            if (IsHidden(sub.substr(folder.size() + 1)) || ContentFiles(sub, true).empty()) continue;
            // The copy hands the entry's releaseMode, BaseBundle, dependencies and group to each
            // sub-bundle.
            Planned s = p;
            s.folder = sub;
            // The cut keeps the leading slash: for the path "UI" and its sub-folder "Shop" it
            // gives "/Shop", so the key is made from "UI/Shop".
            s.name = AssetKey(path + sub.substr(folder.size()));
            Add(std::move(s));
        }
        if (bundles_.size() == before) Bad("the multiple bundle path " + Quote(path) + " holds no files");
    }

    // The name is also the path of the output file, so two bundles sharing one would overwrite
    // each other.
    void Add(Planned p) {
        for (auto& b : bundles_)
            if (b.name == p.name) Bad("the bundle " + Quote(p.name) + " is listed twice");
        bundles_.push_back(std::move(p));
    }

    // Runs once the list is complete, because a bundle may depend on one listed after it. The
    // pointers in byName lead into bundles_, which must not grow while they are in use.
    void CheckNestingAndDependencies() {
        std::map<std::string, const Planned*> byName;
        for (auto& b : bundles_) byName[b.name] = &b;
        // Tries each parent path of the name: for "a/b/c" it looks up "a" and then "a/b".
        for (auto& b : bundles_)
            for (size_t slash = b.name.find('/'); slash != std::string::npos;
                 slash = b.name.find('/', slash + 1))
                if (byName.count(b.name.substr(0, slash)))
                    Bad("the bundle " + Quote(b.name) + " lies inside the bundle " +
                        Quote(b.name.substr(0, slash)) +
                        "; a bundle's file can't also be a folder of bundles");
        // Dependencies are compared as written with the finished bundle names, with no AssetKey
        // applied to them. This loop must come before the cycle search, which dereferences
        // byName[d] without a test.
        for (auto& b : bundles_)
            for (auto& d : b.dependencies) {
                if (d == b.name) Bad("the bundle " + Quote(b.name) + " depends on itself");
                if (!byName.count(d))
                    Bad("the bundle " + Quote(b.name) + " depends on " + Quote(d) + ", which is not listed");
            }
        // A cycle would send a dependency walk round for ever.
        std::map<std::string, int> state;  // 1 on the path, 2 done
        // Depth-first walk. With a depending on b and b on a, visiting a marks it 1, visiting b
        // marks it 1, and b then finds a still at 1, which is a cycle. A bundle at 2 is skipped,
        // so two bundles may share a dependency. A name not met yet reads as 0, because operator[]
        // creates it so.
        std::function<void(const Planned&)> visit = [&](const Planned& b) {
            state[b.name] = 1;
            for (auto& d : b.dependencies) {
                if (state[d] == 1)
                    Bad("the dependencies of " + Quote(b.name) + " form a cycle through " + Quote(d));
                if (state[d] == 0) visit(*byName[d]);
            }
            state[b.name] = 2;
        };
        for (auto& b : bundles_)
            if (state[b.name] == 0) visit(b);
    }

    // Packs the visible files of the folder and its sub-folders, and stops the run at the first
    // one that is refused.
    void Build(Planned& b) {
        BundleWriter writer(b.name);
        std::map<std::string, std::string> taken;  // asset key to file
        for (auto& file : ContentFiles(b.folder, true)) {
            auto kind = AssetKindOfFile(file);
            if (!kind) Refuse(file, "unknown asset kind (see the extensions in docs/bundles.md)");
            const std::string name = AssetNameOfFile(file);
            // Names clash when their asset keys are equal, even if the files lie in different
            // sub-folders or are spelled differently. The map keeps the earlier file so that the
            // message can name both.
            if (auto it = taken.find(AssetKey(name)); it != taken.end())
                Refuse(file, "the asset name " + Quote(name) + " is taken in the bundle " + Quote(b.name) +
                                 " by " + it->second);
            taken[AssetKey(name)] = file;
            auto bytes = Files::ReadBytes(file);
            if (!bytes) Refuse(file, "can't be read");
            // Must look at the bytes before writer.Add is given them by move.
            Check(file, name, *kind, *bytes);
            std::string error;
            if (!writer.Add(name, *kind, std::move(*bytes), &error)) Refuse(file, error);
        }
        // Met by a single bundle whose folder has no visible files; the multiple case has dropped
        // such folders already.
        if (writer.Count() == 0) Bad("the bundle " + Quote(b.name) + " holds no files");
        b.bytes = writer.Bytes();
        // Write puts the size into the manifest as an int32_t, so a larger bundle could not be
        // described there.
        if (b.bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            Bad("the bundle " + Quote(b.name) + " is too large");
    }

    // Parses templates and sprites only to find errors; the results are dropped and the file's own
    // bytes are packed. Other kinds pass unexamined, except text files ending in ".json", which
    // must be well-formed.
    static void Check(const std::string& file, const std::string& name, AssetKind kind,
                      const std::string& bytes) {
        std::string error;
        if (kind == AssetKind::Template && !Template::Parse(bytes, name, error)) Refuse(file, error);
        if (kind == AssetKind::Sprite && !Sprite::FromBytes(name, bytes, error)) Refuse(file, error);
        const std::string key = AssetKey(file);
        // The length test comes first because size() - 5 would wrap round on a shorter key.
        const bool isJson = key.size() >= 5 && key.compare(key.size() - 5, 5, ".json") == 0;
        if (kind == AssetKind::Text && isJson && !ojson::accept(bytes)) Refuse(file, "broken JSON");
    }

    // Builds the manifest from the finished bundles, then clears old files, writes the bundles and
    // writes Version.txt. Returns the bundle names in list order.
    std::vector<std::string> Write() {
        ojson manifest = ojson::object();
        manifest["Version"] = version_;
        ojson groups = ojson::object();
        // Groups are entered before any bundle, so they keep their listed order and one without
        // bundles still appears, with an empty "AssetBundles".
        for (auto& g : groups_) {
            ojson group = ojson::object();
            group["BaseGroup"] = g.base;
            group["GroupName"] = g.name;
            group["AssetBundles"] = ojson::object();
            groups[g.name] = std::move(group);
        }
        std::vector<std::string> names;
        for (auto& b : bundles_) {
            ojson info = ojson::object();
            info["releaseMode"] = b.releaseMode;
            info["AssetBundleName"] = b.name;
            info["DependenciesBundleNames"] = b.dependencies;
            info["HashString"] = Crypto::Md5Hex(b.bytes);
            info["Size"] = static_cast<int32_t>(b.bytes.size());
            info["BaseBundle"] = b.baseBundle;
            groups[groups_[b.group].name]["AssetBundles"][b.name] = std::move(info);
            names.push_back(b.name);
        }
        manifest["assetBundleGroups"] = std::move(groups);
        manifest["preloadConditions"] = preload_;

        // Needs the old Version.txt, so it has to run before that is replaced. It also comes
        // before the bundle writes: an old bundle file "ui" would stand where a new bundle
        // "ui/shop" needs a folder.
        RemoveStale(names);
        for (auto& b : bundles_)
            if (!Files::WriteBytesAtomic(out_ + "/" + b.name, b.bytes))
                Refuse(out_ + "/" + b.name, "can't be written");
        // Written last, so a new manifest appears only after the bundles it describes have been
        // written.
        if (!Files::WriteTextAtomic(out_ + "/Version.txt", manifest.dump(2) + "\n"))
            Refuse(out_ + "/Version.txt", "can't be written");
        return names;
    }

    // Only files an earlier run wrote, as its manifest lists them.
    void RemoveStale(const std::vector<std::string>& keep) const {
        auto text = Files::ReadText(out_ + "/Version.txt");
        if (!text) return;
        // With exceptions turned off, broken text gives a discarded value, which is not an object.
        // An unreadable old manifest thus means that nothing is deleted, rather than a failed run.
        ojson old = ojson::parse(*text, nullptr, false);
        if (!old.is_object() || !old.contains("assetBundleGroups") || !old["assetBundleGroups"].is_object())
            return;
        for (auto& [groupName, group] : old["assetBundleGroups"].items()) {
            if (!group.is_object() || !group.contains("AssetBundles") || !group["AssetBundles"].is_object())
                continue;
            // The names come from a file on disk, so each is tested as a relative path before it
            // is joined to out_ and deleted.
            for (auto& [name, info] : group["AssetBundles"].items())
                if (Files::IsSafeRelativePath(name) &&
                    std::find(keep.begin(), keep.end(), name) == keep.end())
                    Files::DeleteFile(out_ + "/" + name);
        }
    }

    // Members are initialised in this order and listFile_ is built from content_, so content_ has
    // to stay ahead of it.
    std::string content_, out_, listFile_;
    std::string version_;
    // Holds the raw value from the list until ReadPreload replaces it with the checked array.
    ojson preload_;
    std::vector<Group> groups_;
    std::vector<Planned> bundles_;
};

}  // namespace

// On failure ok stays false and bundles stays empty, since both are set only when Run returns.
// Exceptions other than the two kinds caught here pass through to the caller.
ContentPacker::Result ContentPacker::Pack(const std::string& contentDir, const std::string& outDir) {
    Result result;
    try {
        result.bundles = Packer(contentDir, outDir).Run();
        result.ok = true;
    } catch (const Refusal& r) {
        result.error = r.text;
    } catch (const nlohmann::json::exception& e) {
        // Catches what the JSON library throws outside the parse in ReadList, which makes its own
        // message.
        result.error = contentDir + "/bundles.json: " + e.what();
    }
    return result;
}

}  // namespace engine
