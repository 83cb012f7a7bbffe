/*
 * Drives the start-up copy of asset bundles from a shipped folder to a persistent one and checks
 * the manager's manifests, the files on disk and the log afterwards. Start-up tests first write
 * one or both folders, then run Init as a routine on a host component, stepping frames until it
 * ends. The manifest text is generated from the same name and byte pairs that are written as
 * files, so a test can make digests and contents disagree on purpose. Folders have to be in place
 * before Init runs, and a second start within a test goes through StartEngine first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/FilePathTools.h"
#include "core/GameConfig.h"
#include "engine/Component.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "support/EngineFixture.h"

using namespace Framework::Asset;
using engine::Files;

namespace {

// Carries no behaviour; it exists because routines are started on a component.
class Host final : public engine::Component {};

// The name serves both as the path below the platform folder and as the manifest key; the bytes
// are written to disk and also hashed for the digest.
struct BundleFile {
    std::string name;
    std::string bytes;
};

// The order matters: index 0 becomes the base group, the rest go to "extra_1". The names lie zero,
// one and two folders deep, so the copy has to create nested directories.
const std::vector<BundleFile> kBundles = {
    {"ui/main", "panel bytes"},
    {"table", "table bytes"},
    {"levels/pack/one", "level bytes"},
};

// A manifest text listing the bundles with their digests, the first in a base group, the rest in "extra_1".
std::string ManifestText(const std::string& version, const std::vector<BundleFile>& bundles) {
    // The ordered variant keeps insertion order, so groups and bundles appear in the text in the
    // order of the list.
    nlohmann::ordered_json doc;
    doc["Version"] = version;
    doc["assetBundleGroups"] = nlohmann::ordered_json::object();
    for (size_t i = 0; i < bundles.size(); ++i) {
        const std::string group = i == 0 ? "base" : "extra_1";
        // Indexing creates the group on first use. With three bundles, index 1 creates "extra_1"
        // and index 2 finds it again, rewrites the same two flags and adds its own bundle.
        auto& g = doc["assetBundleGroups"][group];
        g["BaseGroup"] = i == 0;
        g["GroupName"] = group;
        // The digest and size come from the bytes passed in, not from a file, so a caller can
        // describe contents that differ from what lies on disk.
        g["AssetBundles"][bundles[i].name] = {{"releaseMode", 1},
                                              {"AssetBundleName", bundles[i].name},
                                              {"DependenciesBundleNames", nlohmann::ordered_json::array()},
                                              {"HashString", engine::Crypto::Md5Hex(bundles[i].bytes)},
                                              {"Size", bundles[i].bytes.size()},
                                              {"BaseBundle", i == 0}};
    }
    doc["preloadConditions"] = nlohmann::ordered_json::array();
    return doc.dump(2);
}

}  // namespace

class AssetBundleManagerTest : public testsupport::EngineTest {
protected:
    // This path and the next must match the folders the manager itself uses, otherwise Init would
    // not see what a test wrote.
    std::string Shipped() const { return *temp_ / "streaming/android"; }
    std::string Persistent() const { return *temp_ / "persistent/DownLoad/android"; }

    // The shipped folder: the bundle files and a "Version.txt" whose digests come from digestOf.
    void WriteShipped(const std::string& version, const std::vector<BundleFile>& files = kBundles,
                      const std::vector<BundleFile>& digestOf = kBundles) {
        // A failed ASSERT here leaves this helper, not the calling test. Passing different lists
        // for files and digestOf yields a manifest that does not fit the files beside it.
        for (auto& f : files) ASSERT_TRUE(Files::WriteBytesAtomic(Shipped() + "/" + f.name, f.bytes));
        ASSERT_TRUE(Files::WriteTextAtomic(Shipped() + "/Version.txt", ManifestText(version, digestOf)));
    }

    // A persistent copy whose bundles hold other bytes than the shipped ones.
    void WritePersistent(const std::string& version) {
        // The manifest is built from the prefixed bytes too, such as "old table bytes", so this
        // copy is consistent in itself and differs from the shipped one in content as well as
        // version.
        std::vector<BundleFile> old;
        for (auto& f : kBundles) old.push_back({f.name, "old " + f.bytes});
        for (auto& f : old) ASSERT_TRUE(Files::WriteBytesAtomic(Persistent() + "/" + f.name, f.bytes));
        ASSERT_TRUE(Files::WriteTextAtomic(Persistent() + "/Version.txt", ManifestText(version, old)));
    }

    // Runs Init on a host until it ends; false when it did not end within the bound.
    bool RunInit() {
        auto* host = engine::Node::Create("host")->AddComponent<Host>();
        auto handle = host->StartRoutine(AssetBundleManager::Inst()->Init());
        // The sleep gives work outside the frame loop real time to finish. 3000 frames of at least
        // 1 ms each mean a stuck routine is given up after three seconds or more.
        for (int frame = 0; frame < 3000 && !handle.Done(); ++frame) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A routine that ended by failing also yields false, so one assertion in the tests covers
        // both a hang and a failure.
        return handle.Done() && !handle.Failed();
    }

    // An empty prefix expects the shipped bytes, "old " expects the untouched persistent ones.
    void ExpectPersistentBundles(const std::string& prefix) {
        for (auto& f : kBundles) EXPECT_EQ(Files::ReadBytes(Persistent() + "/" + f.name), prefix + f.bytes) << f.name;
    }
};

// The finished flag is already true before Init, so on its own it does not show that a copy took
// place.
TEST_F(AssetBundleManagerTest, BeforeInitThereIsNoManifest) {
    auto* manager = AssetBundleManager::Inst();
    EXPECT_EQ(manager->GetVersion(), "EmptyVersionInfo");
    EXPECT_TRUE(manager->GuessBundleByAssetName("ui/main/panel").isEmpty());
    EXPECT_TRUE(manager->GetAssetBundleInfo("ui/main").isEmpty());
    EXPECT_TRUE(manager->GetNotBaseGroupNames().empty());
    EXPECT_TRUE(manager->finishMovingStreaming());
}

TEST_F(AssetBundleManagerTest, FirstStartCopiesEveryBundleAndTheManifest) {
    GameConfig::Inst()->DebugEnable = true;
    WriteShipped("1.0.3");
    ASSERT_TRUE(RunInit());
    auto* manager = AssetBundleManager::Inst();
    ExpectPersistentBundles("");
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/Version.txt"), Files::ReadBytes(Shipped() + "/Version.txt"));
    EXPECT_EQ(manager->GetVersion(), "1.0.3");
    EXPECT_EQ(manager->versionInfo(), manager->streamingVersionInfo());
    EXPECT_EQ(manager->oldPersistentVersionInfo(), nullptr);
    EXPECT_TRUE(manager->finishMovingStreaming());
    EXPECT_TRUE(AssetBundleConfig::Inst()->UseAssetBundle);

    // Guessing ignores letter case and accepts backslashes, so "UI\Main\Panel" leads to "ui/main".
    // The direct lookup takes the key exactly as stored, which is why "TABLE" finds nothing.
    EXPECT_EQ(manager->GuessBundleByAssetName("UI\\Main\\Panel").AssetBundleName, "ui/main");
    EXPECT_EQ(manager->GuessBundleByAssetName("levels/pack/one").AssetBundleName, "levels/pack/one");
    EXPECT_EQ(manager->GetAssetBundleInfo("table").HashString, engine::Crypto::Md5Hex("table bytes"));
    EXPECT_TRUE(manager->GetAssetBundleInfo("TABLE").isEmpty());
    EXPECT_EQ(manager->GetNotBaseGroupNames(), std::vector<std::string>{"extra_1"});
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(log_->Contains("[I]> AssetBundleManager:Finish Copy Bundle with DownloadManager"));
}

TEST_F(AssetBundleManagerTest, ShippedCopyReplacesThePersistentOneOnlyWhenNewer) {
    struct Case {
        const char* persistent;
        const char* shipped;
        bool copies;
    };
    for (auto c : {Case{"1.0.5", "1.0.3", false}, Case{"1.0.3", "1.0.3", false}, Case{"1.0.9", "1.1.0", true},
                   Case{"1.2.3.9", "1.2.3", false}}) {
        SCOPED_TRACE(std::string(c.persistent) + " vs shipped " + c.shipped);
        // Every case gets a new engine and an emptied persistent folder; otherwise bundles or the
        // stray file of the previous case could pass for a result of this one.
        StartEngine(Options());
        Files::EmptyDirectory(*temp_ / "persistent");
        WriteShipped(c.shipped);
        WritePersistent(c.persistent);
        // No manifest lists this file, so whether it survives tells if the persistent folder was
        // cleared before copying.
        Files::WriteTextAtomic(Persistent() + "/stray.bin", "stray");
        ASSERT_TRUE(RunInit());
        auto* manager = AssetBundleManager::Inst();
        EXPECT_EQ(manager->GetVersion(), c.copies ? c.shipped : c.persistent);
        ASSERT_NE(manager->oldPersistentVersionInfo(), nullptr);
        EXPECT_EQ(manager->versionInfo(),
                  c.copies ? manager->streamingVersionInfo() : manager->oldPersistentVersionInfo());
        EXPECT_EQ(Files::FileExists(Persistent() + "/stray.bin"), !c.copies);
        ExpectPersistentBundles(c.copies ? "" : "old ");
        EXPECT_EQ(Files::ReadText(Persistent() + "/Version.txt")->find(c.copies ? c.shipped : c.persistent) !=
                      std::string::npos,
                  true);
    }
}

TEST_F(AssetBundleManagerTest, BrokenPersistentManifestCountsAsAbsent) {
    // In turn: empty text, JSON cut short, a version with two parts instead of three, and an array
    // where an object is needed. All should lead to the same result as a first start.
    for (const char* text : {"", "{\"Version\": ", "{\"Version\":\"1.0\"}", "[]"}) {
        SCOPED_TRACE(text);
        StartEngine(Options());
        log_->Clear();
        WriteShipped("1.0.0");
        Files::WriteTextAtomic(Persistent() + "/Version.txt", text);
        ASSERT_TRUE(RunInit());
        auto* manager = AssetBundleManager::Inst();
        EXPECT_EQ(manager->oldPersistentVersionInfo(), nullptr);
        EXPECT_EQ(manager->GetVersion(), "1.0.0");
        ExpectPersistentBundles("");
        EXPECT_EQ(Files::ReadBytes(Persistent() + "/Version.txt"), Files::ReadBytes(Shipped() + "/Version.txt"));
        EXPECT_TRUE(log_->ContainsSubstring("the persistent manifest"));
    }
}

TEST_F(AssetBundleManagerTest, MissingShippedManifestEndsStartUpWithAnEmptyManifest) {
    ASSERT_TRUE(RunInit());
    auto* manager = AssetBundleManager::Inst();
    // "0.0.0" marks the empty manifest that Init puts in place, unlike the "EmptyVersionInfo"
    // reported before Init. It stays in memory: no Version.txt is written.
    EXPECT_EQ(manager->GetVersion(), "0.0.0");
    EXPECT_TRUE(manager->versionInfo()->assetBundleGroups.empty());
    EXPECT_TRUE(manager->finishMovingStreaming());
    const std::string url = FilePathTools::streamingAssetsPath_Platform_ForWWWLoad() + "/Version.txt";
    EXPECT_TRUE(log_->ContainsSubstring("load version file " + url + " fail,error:"));
    EXPECT_TRUE(log_->ContainsSubstring("the shipped manifest"));
    EXPECT_FALSE(Files::FileExists(Persistent() + "/Version.txt"));
}

TEST_F(AssetBundleManagerTest, BrokenShippedManifestKeepsAValidPersistentOne) {
    WritePersistent("1.0.2");
    // 9.9 would count as newer than 1.0.2, but a two-part version makes the manifest invalid, so
    // it must not trigger a copy.
    Files::WriteTextAtomic(Shipped() + "/Version.txt", "{\"Version\":\"9.9\"}");
    ASSERT_TRUE(RunInit());
    auto* manager = AssetBundleManager::Inst();
    EXPECT_EQ(manager->GetVersion(), "1.0.2");
    EXPECT_EQ(manager->streamingVersionInfo(), nullptr);
    EXPECT_TRUE(manager->finishMovingStreaming());
    ExpectPersistentBundles("old ");
    EXPECT_TRUE(log_->ContainsSubstring("the shipped manifest"));

    // The copy step alone, without a shipped manifest, only logs and ends.
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    auto handle = host->StartRoutine(manager->MoveStreamingToPersistent());
    // No frame is stepped in between, so the routine has to end within its first run.
    EXPECT_TRUE(handle.Done());
    EXPECT_TRUE(manager->finishMovingStreaming());
    EXPECT_TRUE(log_->ContainsSubstring("no shipped manifest"));
}

TEST_F(AssetBundleManagerTest, DamagedShippedBundleLeavesNoManifestSoTheNextStartCopiesAgain) {
    std::vector<BundleFile> damaged = kBundles;
    damaged[1].bytes = "table bytes, cut";
    // The files hold the cut table bytes while the digests describe the intact ones, so only
    // "table" fails the check after the copy.
    WriteShipped("1.0.0", damaged, kBundles);
    ASSERT_TRUE(RunInit());
    EXPECT_FALSE(Files::FileExists(Persistent() + "/Version.txt"));
    EXPECT_TRUE(log_->ContainsSubstring("damaged after the copy: table;"));
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/ui/main"), "panel bytes");
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.0");

    // The version is unchanged. Had the failed start left a manifest, 1.0.0 against 1.0.0 would
    // not copy and the damaged table would stay; its absence forces the new copy.
    StartEngine(Options());
    WriteShipped("1.0.0");
    ASSERT_TRUE(RunInit());
    ExpectPersistentBundles("");
    EXPECT_TRUE(Files::FileExists(Persistent() + "/Version.txt"));
}

TEST_F(AssetBundleManagerTest, UnsafeShippedBundleNameIsNeverCopied) {
    std::vector<BundleFile> bundles = kBundles;
    bundles.push_back({"../../escape", "escape bytes"});
    Files::WriteBytesAtomic(*temp_ / "streaming/escape", "escape bytes");
    WriteShipped("1.0.0", kBundles, bundles);
    ASSERT_TRUE(RunInit());
    ExpectPersistentBundles("");
    // From persistent/DownLoad/android, "../../escape" climbs two folders and would land here. The
    // refused entry does not stop the other bundles or the manifest from being written.
    EXPECT_FALSE(Files::FileExists(*temp_ / "persistent/escape"));
    EXPECT_TRUE(Files::FileExists(Persistent() + "/Version.txt"));
    EXPECT_TRUE(AssetBundleManager::Inst()->GetAssetBundleInfo("../../escape").isEmpty());
    EXPECT_TRUE(log_->ContainsSubstring("../../escape"));
}

TEST_F(AssetBundleManagerTest, LoadVersionFileFillsTheContainerOrLogs) {
    Files::WriteTextAtomic(*temp_ / "note.txt", "hello");
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    auto good = std::make_shared<DataContainer>();
    auto bad = std::make_shared<DataContainer>();
    int completions = 0;
    auto h1 = host->StartRoutine(AssetBundleManager::LoadVersionFile(*temp_ / "note.txt", good, [&] { ++completions; }));
    auto h2 = host->StartRoutine(AssetBundleManager::LoadVersionFile(*temp_ / "none.txt", bad, [&] { ++completions; }));
    for (int frame = 0; frame < 3000 && !(h1.Done() && h2.Done()); ++frame) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Success fills the container and runs the callback; failure leaves strData unset, which
    // differs from an empty file, and skips the callback. Hence one completion for two loads.
    EXPECT_EQ(good->strData, "hello");
    EXPECT_FALSE(bad->strData.has_value());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log_->ContainsSubstring("load version file " + (*temp_ / "none.txt") + " fail,error:"));
}

TEST_F(AssetBundleManagerTest, AssetUrlIsKeptInThePreferences) {
    engine::Prefs::SetString("AssetUrlKey", "http://127.0.0.1:8000/stored");
    auto* manager = AssetBundleManager::Inst();
    EXPECT_EQ(manager->assetUrl(), "http://127.0.0.1:8000/stored");
    manager->setAssetUrl("http://127.0.0.1:8000/new");
    EXPECT_EQ(engine::Prefs::GetString("AssetUrlKey"), "http://127.0.0.1:8000/new");
    // An empty address is ignored: both the current value and the stored preference stay.
    manager->setAssetUrl("");
    EXPECT_EQ(manager->assetUrl(), "http://127.0.0.1:8000/new");
    EXPECT_EQ(engine::Prefs::GetString("AssetUrlKey"), "http://127.0.0.1:8000/new");

    // Deleting the key makes a write visible: setting the address the manager already holds must
    // not bring the key back.
    engine::Prefs::DeleteKey("AssetUrlKey");
    manager->setAssetUrl("http://127.0.0.1:8000/new");
    EXPECT_FALSE(engine::Prefs::HasKey("AssetUrlKey")) << "the current value is not stored again";
}
