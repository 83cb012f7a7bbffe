/*
 * Checks the manifest model, from parsing and writing JSON to lookups and edits, and the bundle
 * settings with their own lookups and folder listing. Manifests are built in memory by small
 * helpers or parsed from literal JSON, then compared by value, by order or by their written text.
 * Order is part of what is tested, since the first match wins when an asset is assigned to a
 * bundle. Refusals show up as an empty result plus a reason or a log line, so several tests count
 * log entries exactly and clear the log between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleVersionInfo.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace Framework::Asset;
using engine::Files;

namespace {

// Size, BaseBundle and the dependencies keep their defaults. The fixed hash "00" lets a test see
// whether a later edit replaced the record.
AssetBundleInfo Bundle(const std::string& name, const std::string& hash = "00") {
    AssetBundleInfo info;
    info.releaseMode = ReleaseMode::Common;
    info.AssetBundleName = name;
    info.HashString = hash;
    return info;
}

// One group per entry, each holding the listed bundles in that order.
AssetBundleVersionInfo Manifest(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups,
                                const std::string& version = "1.0.0") {
    // Groups are created as non-base, and both groups and bundles are added in list order, which
    // the matching tests depend on.
    AssetBundleVersionInfo m;
    m.Version = version;
    for (auto& [groupName, bundles] : groups) {
        AssetBundleGroupInfo g(groupName, false);
        for (auto& b : bundles) g.Add(b, Bundle(b));
        m.Add(groupName, g);
    }
    return m;
}

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

class AssetBundleVersionInfoTest : public testsupport::EngineTest {};

TEST_F(AssetBundleVersionInfoTest, GuessBundleFollowsTheMatchingRule) {
    struct Case {
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;
        std::string asset;
        std::string expected;  // empty: no match
    };
    // A bundle matches when the asset equals its name or contains the name followed by "/" and at
    // least one more character. Groups are searched in order, then the bundles within them, and
    // the first match wins even if a later one is longer: with {"a", "a/b"} the asset "a/b/c"
    // gives "a", with the order reversed "a/b".
    const std::vector<Case> cases = {
        {{{"g", {"a/b"}}}, "a/b/c", "a/b"},
        {{{"g", {"a/b"}}}, "a/b", "a/b"},
        {{{"g", {"a/b"}}}, "a/bc/d", ""},
        {{{"g", {"a/b"}}}, "a/b/", ""},  // needs more than the key and a "/"
        {{{"g", {"a/b"}}}, "a", ""},
        {{{"g", {"a/b"}}}, "", ""},
        {{{"g", {"a/b"}}}, "x/a/b/c", "a/b"},  // containment, not only a prefix
        {{{"g", {"a", "a/b"}}}, "a/b/c", "a"},
        {{{"g", {"a/b", "a"}}}, "a/b/c", "a/b"},
        {{{"g1", {"ui/main"}}, {"g2", {"ui"}}}, "ui/main/panel", "ui/main"},
        {{{"g1", {"ui"}}, {"g2", {"ui/main"}}}, "ui/main/panel", "ui"},
        {{{"g", {"ui/main"}}}, "ui/mainmenu/x", ""},
    };
    for (auto& c : cases) {
        auto found = Manifest(c.groups).GuessBundleByAssetName(c.asset);
        EXPECT_EQ(found.AssetBundleName, c.expected) << c.asset;
        EXPECT_EQ(found.isEmpty(), c.expected.empty()) << c.asset;
    }
}

TEST_F(AssetBundleVersionInfoTest, NonBaseGroupsSortByTheirIndex) {
    AssetBundleVersionInfo m;
    m.Version = "1.0.0";
    // Only "base_1" carries the base flag, so it is missing from the sorted list below but present
    // in GetGroupNames, which keeps the order of insertion.
    for (const char* name : {"extra_2", "extra_10", "base_1", "extra", "extra_x"})
        m.Add(name, AssetBundleGroupInfo(name, std::string(name) == "base_1"));
    // The sort keys are 0 for "extra_x", 2, 10, and 100 for "extra", which has no underscore.
    // Sorting is by number: as text, "extra_10" would come before "extra_2".
    EXPECT_EQ(m.GetNotBaseGroupNames(), (std::vector<std::string>{"extra_x", "extra_2", "extra_10", "extra"}));
    EXPECT_EQ(m.GetGroupNames(), (std::vector<std::string>{"extra_2", "extra_10", "base_1", "extra", "extra_x"}));

    struct Case {
        const char* name;
        int index;
    };
    // The index is the piece after the first underscore, so "a_5_9" gives 5 and a negative number
    // is accepted. A piece that is empty, has trailing letters or does not fit the integer range
    // gives 0; a name without an underscore gives 100.
    for (auto c : {Case{"extra", 100}, Case{"extra_7", 7}, Case{"extra_", 0}, Case{"extra_3x", 0},
                   Case{"a_5_9", 5}, Case{"a_-2", -2}, Case{"a_99999999999", 0}})
        EXPECT_EQ(AssetBundleVersionInfo::GroupIndex(c.name), c.index) << c.name;
}

TEST_F(AssetBundleVersionInfoTest, EqualityIgnoresSizeAndBaseFlagAndTreatsAMissingListAsEmpty) {
    const std::string withList =
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{"BaseGroup":true,"GroupName":"g","AssetBundles":{)"
        R"("ui":{"releaseMode":1,"AssetBundleName":"ui","DependenciesBundleNames":[],"HashString":"ab","Size":5,"BaseBundle":true}}}}})";
    const std::string withoutList =
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{"BaseGroup":true,"GroupName":"g","AssetBundles":{)"
        R"("ui":{"releaseMode":1,"AssetBundleName":"ui","HashString":"ab","Size":9,"BaseBundle":false}}}}})";
    auto a = AssetBundleVersionInfo::Parse(withList);
    auto b = AssetBundleVersionInfo::Parse(withoutList);
    ASSERT_TRUE(a && b);
    // The two records differ in Size (5 and 9), in BaseBundle and in whether the dependency list
    // is written at all, yet must compare equal.
    EXPECT_EQ(a->GetGroup("g")->Get("ui"), b->GetGroup("g")->Get("ui"));

    const AssetBundleInfo base = Bundle("ui", "ab");
    // Applies one change to a fresh copy of the base record, so each line below tests a single
    // field. The digest compares by exact letters here: "AB" is not "ab".
    auto differs = [&](auto change) {
        AssetBundleInfo other = base;
        change(other);
        return !(other == base);
    };
    EXPECT_TRUE(differs([](AssetBundleInfo& r) { r.releaseMode = ReleaseMode::Immediate; }));
    EXPECT_TRUE(differs([](AssetBundleInfo& r) { r.AssetBundleName = "ux"; }));
    EXPECT_TRUE(differs([](AssetBundleInfo& r) { r.HashString = "AB"; }));
    EXPECT_TRUE(differs([](AssetBundleInfo& r) { r.DependenciesBundleNames = {"x"}; }));
    EXPECT_FALSE(differs([](AssetBundleInfo& r) { r.Size = 77; r.BaseBundle = true; }));

    // A size alone does not make a record non-empty.
    AssetBundleInfo sized;
    sized.Size = 10;
    EXPECT_TRUE(sized.isEmpty());
    EXPECT_FALSE(base.isEmpty());
}

TEST_F(AssetBundleVersionInfoTest, UpperCaseDigestStillCountsAsPresent) {
    const std::string bytes = "bundle bytes";
    const std::string text = R"({"Version":"1.0.0","assetBundleGroups":{"g":{"BaseGroup":true,"GroupName":"g",)"
                             R"("AssetBundles":{"ui/main":{"releaseMode":1,"AssetBundleName":"ui/main",)"
                             R"("HashString":")" + Upper(engine::Crypto::Md5Hex(bytes)) + R"("}}}}})";
    auto m = AssetBundleVersionInfo::Parse(text);
    ASSERT_TRUE(m);
    Files::WriteBytesAtomic(FilePathTools::persistentDataPath_Platform() + "/ui/main", bytes);
    // The file's digest is computed from its bytes and compared without regard to letter case,
    // unlike the record comparison, so a manifest with capital hex digits does not make a present
    // file look missing.
    EXPECT_TRUE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", m->GetAssetBundleHash("g", "ui/main")));
}

TEST_F(AssetBundleVersionInfoTest, JsonRoundTripKeepsMemberAndManifestOrder) {
    // "zeta" stands before "alpha_1" and "z/b" before "a", so a container that sorts its keys
    // would fail. The text is compact and in field order because ToString has to reproduce it
    // exactly.
    const std::string text =
        R"({"Version":"2.4.6","assetBundleGroups":{)"
        R"("zeta":{"BaseGroup":true,"GroupName":"zeta","AssetBundles":{)"
        R"("z/b":{"releaseMode":3,"AssetBundleName":"z/b","DependenciesBundleNames":["a"],"HashString":"ff","Size":2048,"BaseBundle":true},)"
        R"("a":{"releaseMode":0,"AssetBundleName":"a","DependenciesBundleNames":[],"HashString":"00","Size":1,"BaseBundle":false}}},)"
        R"("alpha_1":{"BaseGroup":false,"GroupName":"alpha_1","AssetBundles":{}}},)"
        R"("preloadConditions":[{"taskCondition":4,"groupName":"alpha_1"}]})";
    auto m = AssetBundleVersionInfo::Parse(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ToString(), text);
    EXPECT_EQ(m->GetAllBundles(), (std::vector<std::string>{"z/b", "a"}));
    EXPECT_EQ(m->GetGroup("zeta")->Get("z/b").releaseMode, ReleaseMode::Persistent);

    // Members written in field order, whatever order the text had; absent members written out.
    auto shuffled = AssetBundleVersionInfo::Parse(
        R"({"assetBundleGroups":{"g":{"AssetBundles":{"x":{"Size":3,"AssetBundleName":"x"}},"GroupName":"g"}},"Version":"1.0.0"})");
    ASSERT_TRUE(shuffled);
    // Absent members of a bundle or group come out as 0, false, an empty string or an empty list.
    // An absent preloadConditions comes out as null instead, which keeps "not given" apart from an
    // empty list.
    EXPECT_EQ(shuffled->ToString(),
              R"({"Version":"1.0.0","assetBundleGroups":{"g":{"BaseGroup":false,"GroupName":"g","AssetBundles":{)"
              R"("x":{"releaseMode":0,"AssetBundleName":"x","DependenciesBundleNames":[],"HashString":"","Size":3,"BaseBundle":false}}}},)"
              R"("preloadConditions":null})");
}

TEST_F(AssetBundleVersionInfoTest, MalformedManifestsAreRefusedWithAReason) {
    // Opens a bundle record that the cases below finish with one faulty member. Each has to close
    // five braces: record, AssetBundles, group, assetBundleGroups and root. With one missing, the
    // text would be refused for its syntax and not for the member under test.
    const std::string bundle = R"("AssetBundles":{"x":{"AssetBundleName":"x",)";
    // The cases go from the outside in: text that is no JSON object, a missing or non-string
    // Version, a version without at least three plain non-negative numbers in range, containers of
    // the wrong kind, then single members. Size 3000000000 is refused for lying above the signed
    // 32-bit maximum of 2147483647, and 1.5 for not being whole.
    const std::vector<std::string> bad = {
        "",
        "{\"Version\":",
        "[1,2]",
        "\"1.0.0\"",
        "{}",
        R"({"Version":null})",
        R"({"Version":1})",
        R"({"Version":"1.0"})",
        R"({"Version":"1.0.x"})",
        R"({"Version":"1..0"})",
        R"({"Version":"1.0.0."})",
        R"({"Version":"1.-1.0"})",
        R"({"Version":"1.0.99999999999"})",
        R"({"Version":"1.0.0","assetBundleGroups":[]})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":null}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{"BaseGroup":"yes"}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{"AssetBundles":[]}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("Size":"12"}}}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("Size":3000000000}}}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("Size":1.5}}}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("DependenciesBundleNames":"a"}}}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("DependenciesBundleNames":[1]}}}}})",
        R"({"Version":"1.0.0","assetBundleGroups":{"g":{)" + bundle + R"("BaseBundle":1}}}}})",
        R"({"Version":"1.0.0","preloadConditions":{}})",
        R"({"Version":"1.0.0","preloadConditions":[{"taskCondition":"1"}]})",
    };
    for (auto& text : bad) {
        std::string error;
        EXPECT_FALSE(AssetBundleVersionInfo::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // These must pass: a fourth version part, null in place of the groups, and a UTF-8 byte order
    // mark before the opening brace.
    for (const char* ok : {R"({"Version":"1.2.3.4"})", R"({"Version":"0.0.0","assetBundleGroups":null})",
                           "\xEF\xBB\xBF{\"Version\":\"1.0.0\"}"}) {
        auto m = AssetBundleVersionInfo::Parse(ok);
        ASSERT_TRUE(m) << ok;
        EXPECT_TRUE(m->assetBundleGroups.empty());
        EXPECT_FALSE(m->preloadConditions.has_value());
    }
}

TEST_F(AssetBundleVersionInfoTest, UnsafeOrMismatchedBundleNamesAreSkippedWithALogLine) {
    // Takes key and name separately so that an entry can disagree with itself, as "twin" does with
    // the name "other".
    auto record = [](const std::string& key, const std::string& name, const std::string& deps = "[]") {
        return "\"" + key + R"(":{"AssetBundleName":")" + name + R"(","DependenciesBundleNames":)" + deps + "}";
    };
    // The doubled backslashes are escaped once for C++ and once for JSON, so the parsed name is
    // a\b. One bad entry does not spoil the manifest; it is dropped and parsing goes on.
    const std::string text = R"({"Version":"1.0.0","assetBundleGroups":{"g":{"AssetBundles":{)" +
                             record("../evil", "../evil") + "," + record("/abs", "/abs") + "," +
                             record("a\\\\b", "a\\\\b") + "," + record("c:/x", "c:/x") + "," +
                             record("ok/./x", "ok/./x") + "," + record("twin", "other") + "," +
                             record("good/one", "good/one", R"(["base","../up"])") + "}}}}";
    auto m = AssetBundleVersionInfo::Parse(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetAllBundles(), std::vector<std::string>{"good/one"});
    EXPECT_EQ(m->GetGroup("g")->Get("good/one").DependenciesBundleNames, std::vector<std::string>{"base"});
    // Six refused entries and the one dependency "../up" make seven. The bundle with the bad
    // dependency is kept and loses just that dependency.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 7u);
    EXPECT_TRUE(log_->ContainsSubstring("../evil"));
    EXPECT_TRUE(log_->ContainsSubstring("twin"));
}

TEST_F(AssetBundleVersionInfoTest, LookupsAndEdits) {
    auto m = Manifest({{"base", {"ui/main", "table"}}, {"extra_1", {"levels"}}});
    EXPECT_TRUE(m.ContainGroup("base"));
    EXPECT_FALSE(m.ContainGroup("none"));
    EXPECT_EQ(m.GetGroup("none"), nullptr);
    EXPECT_EQ(m.GetAssetBundlesByGroupName("base"), (std::vector<std::string>{"ui/main", "table"}));
    EXPECT_TRUE(m.GetAssetBundlesByGroupName("none").empty());
    EXPECT_EQ(m.GetAssetBundleByKeyAndName("base", "table"), "table");
    EXPECT_EQ(m.GetAssetBundleByKeyAndName("base", ""), "");
    EXPECT_EQ(m.GetAssetBundleByKeyAndName("base", "levels"), "");
    EXPECT_EQ(m.GetAssetBundleByKeyAndName("none", "table"), "");

    // The exact list of messages below also shows that the successful lookup logs nothing. An
    // unknown group and an empty name share one message; a known group without the bundle gives
    // "error2".
    EXPECT_EQ(m.GetAssetBundleHash("base", "table"), "00");
    EXPECT_EQ(m.GetAssetBundleHash("none", "table"), "");
    EXPECT_EQ(m.GetAssetBundleHash("base", ""), "");
    EXPECT_EQ(m.GetAssetBundleHash("base", "levels"), "");
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"GetAssetBundleHash error:none->table", "GetAssetBundleHash error:base->",
                                        "GetAssetBundleHash error2:base->levels"}));
    log_->Clear();

    // Adding under an existing name is refused with a log line and the first entry stays: the
    // group keeps its bundles, and "table" keeps hash "00" instead of "11".
    m.Add("base", AssetBundleGroupInfo("base", true));
    EXPECT_EQ(m.GetGroupNames().size(), 2u);
    m.GetGroup("base")->Add("table", Bundle("table", "11"));
    EXPECT_EQ(m.GetAssetBundleHash("base", "table"), "00") << "a duplicate adds nothing";
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"资源组重名:base", "AssetBundle重名:table"}));

    AssetBundleInfo full = Bundle("table", "22");
    full.releaseMode = ReleaseMode::Persistent;
    full.Size = 9;
    full.BaseBundle = true;
    full.DependenciesBundleNames = {"ui/main"};
    // Edits made through this pointer act on the group inside the manifest.
    auto* base = m.GetGroup("base");
    // Refresh overwrites an existing record or adds a new one, taking over the name, hash and
    // dependencies. Release mode, size and base flag fall back to their defaults. The record under
    // "fresh" still carries the name "table", as the key does not change it.
    base->Refresh("table", full);
    base->Refresh("fresh", full);
    for (const char* key : {"table", "fresh"}) {
        AssetBundleInfo stored = base->Get(key);
        EXPECT_EQ(stored.HashString, "22");
        EXPECT_EQ(stored.AssetBundleName, "table");
        EXPECT_EQ(stored.DependenciesBundleNames, std::vector<std::string>{"ui/main"});
        EXPECT_EQ(stored.releaseMode, ReleaseMode::None);
        EXPECT_EQ(stored.Size, 0);
        EXPECT_FALSE(stored.BaseBundle);
    }
    EXPECT_EQ(base->GetAllBundleNames(), (std::vector<std::string>{"ui/main", "table", "fresh"}));
    // The group is refreshed from its own map. Clearing the target before reading the source would
    // lose all three bundles.
    base->Refresh(base->AssetBundles);
    EXPECT_EQ(base->GetAllBundleNames().size(), 3u);
    // Refreshing from a whole map replaces the contents: bundles that are not in the new map are
    // gone.
    base->Refresh(AssetBundleGroupInfo::BundleMap{{"only", Bundle("only")}});
    EXPECT_EQ(base->GetAllBundleNames(), std::vector<std::string>{"only"});
    EXPECT_TRUE(base->Get("table").isEmpty());

    // Raises the third number, 1.0.0 to 1.0.1. A version without three parts, like "1.9", comes
    // back unchanged.
    EXPECT_EQ(m.SubAssetVersionIncrease().Version, "1.0.1");
    m.Version = "1.9";
    EXPECT_EQ(m.SubAssetVersionIncrease().Version, "1.9");
}

class AssetBundleConfigTest : public testsupport::EngineTest {};

TEST_F(AssetBundleConfigTest, LoadsTheBuiltInSettingsAndReportsGooglePlay) {
    auto* config = AssetBundleConfig::Inst();
    // The field is read before the AppChannel method is first called, because that method sets the
    // field to GooglePlay itself, as the lines below show by storing AppStore first.
    EXPECT_EQ(config->appChannel, Appchannel::GooglePlay) << "read from the built-in asset";
    EXPECT_TRUE(config->CompleteAsset);
    EXPECT_TRUE(config->LocalMode());
    config->appChannel = Appchannel::AppStore;
    EXPECT_EQ(config->AppChannel(), Appchannel::GooglePlay);
    EXPECT_EQ(config->appChannel, Appchannel::GooglePlay);
    config->UseAssetBundle = true;
    EXPECT_TRUE(config->BundleMode());
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);

    // The flag set above lives in the settings object alone, so it must be gone after a new start.
    StartEngine(Options());
    EXPECT_FALSE(AssetBundleConfig::Inst()->UseAssetBundle) << "a new engine reads the settings afresh";
}

TEST_F(AssetBundleConfigTest, EntriesAreFoundSubBundlesFirst) {
    AssetBundleConfig config;
    BundleGroup group;
    MultiBundleInfo ui;
    ui.Path = "UI/Main";
    ui.Multiple = true;
    ui.BaseBundle = true;
    BundleInfo sub;
    sub.Path = "UI\\Main\\Icons";
    sub.releaseMode = ReleaseMode::Immediate;
    ui.subBundleInfos.push_back(sub);
    MultiBundleInfo table;
    table.Path = "table";
    group.bundleInfos = {ui, table};
    // The group holds copies of the local records. The checks below compare addresses, so they
    // refer to config.Groups and not to ui or table.
    config.Groups = {group};

    EXPECT_EQ(config.GetAssetBundleInfo("table"), &config.Groups[0].bundleInfos[1]);
    EXPECT_EQ(config.GetAssetBundleInfo("UI\\Main\\Icons"), &config.Groups[0].bundleInfos[0].subBundleInfos[0]);
    EXPECT_EQ(config.GetAssetBundleInfo("ui/main"), nullptr) << "exact names only";
    EXPECT_EQ(config.GuessBundleByAssetName("UI/Main/panel"), &config.Groups[0].bundleInfos[0]);
    EXPECT_EQ(config.GuessBundleByAssetName("table/goods"), &config.Groups[0].bundleInfos[1]);
    EXPECT_EQ(config.GuessBundleByAssetName(""), nullptr);

    // A reference, not a copy, so the addresses stay comparable. Lookups on the group ignore case
    // and slash direction: "ui/main/icons" finds the entry stored as "UI\Main\Icons", while the
    // same kind of spelling change found nothing through the config.
    const BundleGroup& g = config.Groups[0];
    EXPECT_EQ(g.GetBundleInfo("ui/main/icons"), &g.bundleInfos[0].subBundleInfos[0]);
    EXPECT_EQ(g.GetReleaseMode("ui/main/icons"), ReleaseMode::Immediate);
    // An unknown name falls back to Common.
    EXPECT_EQ(g.GetReleaseMode("none"), ReleaseMode::Common);
    EXPECT_TRUE(g.IsBaseBundle("ui/main"));
    EXPECT_FALSE(g.IsBaseBundle("table"));
    // Sub-bundles come before their parent, and paths are returned as they were stored. The base
    // filter leaves "UI/Main" because the sub-bundle and "table" do not carry the flag.
    EXPECT_EQ(g.GetBundlePaths(GetBundleMethod::All),
              (std::vector<std::string>{"UI\\Main\\Icons", "UI/Main", "table"}));
    EXPECT_EQ(g.GetBundlePaths(GetBundleMethod::OnlyBase), std::vector<std::string>{"UI/Main"});

    // The sub-bundle record is still in the list; clearing the flag is enough to hide it from
    // lookups.
    config.Groups[0].bundleInfos[0].Multiple = false;
    EXPECT_EQ(config.GetAssetBundleInfo("UI\\Main\\Icons"), nullptr) << "sub-bundles count only when Multiple";
}

TEST_F(AssetBundleConfigTest, UpdateListsTheExportFolder) {
    auto options = Options();
    // The project path is an engine option, so the engine has to be started again before the
    // export folder can be found.
    options.projectDataPath = *temp_ / "project";
    StartEngine(options);
    const std::string folder = *temp_ / "project/Export/ui/icons";
    // Of these, a.png and the folder "set" should be listed. The .meta file, .DS_Store and the
    // empty folder "hollow" must not appear.
    Files::WriteTextAtomic(folder + "/a.png", "a");
    Files::WriteTextAtomic(folder + "/a.png.meta", "m");
    Files::WriteTextAtomic(folder + "/.DS_Store", "d");
    Files::WriteTextAtomic(folder + "/set/b.png", "b");
    Files::CreateDirectory(folder + "/hollow");

    AssetBundleConfig config;
    BundleGroup group;
    MultiBundleInfo icons;
    icons.Path = "ui/icons";
    icons.Multiple = true;
    icons.BaseBundle = true;
    icons.releaseMode = ReleaseMode::Persistent;
    group.bundleInfos = {icons};
    config.Groups = {group};

    // The second call shows that the list is rebuilt and not appended to: there are still two
    // entries.
    config.update();
    config.update();
    // This reference is read again after the third update below, so it relies on update changing
    // the records in place without replacing the bundleInfos vector.
    const MultiBundleInfo& built = config.Groups[0].bundleInfos[0];
    ASSERT_EQ(built.subBundleInfos.size(), 2u);
    // Folders come before files, and a folder is one entry, so b.png is not listed on its own.
    // Entries take the base flag and release mode of their parent.
    EXPECT_EQ(built.subBundleInfos[0].Path, "ui/icons/set");
    EXPECT_EQ(built.subBundleInfos[1].Path, "ui/icons/a.png");
    EXPECT_TRUE(built.subBundleInfos[1].BaseBundle);
    EXPECT_EQ(built.subBundleInfos[1].releaseMode, ReleaseMode::Persistent);
    EXPECT_TRUE(built.multipleView);

    config.Groups[0].bundleInfos[0].Multiple = false;
    // Without Multiple, update drops the sub-bundles it listed before and resets multipleView.
    config.update();
    EXPECT_TRUE(built.subBundleInfos.empty());
    EXPECT_FALSE(built.multipleView);
}
