/*
 * Runs asset updates, repairs of damaged bundles and the background loading of optional groups
 * against a local HTTP server, then checks the files on disk, the requests the server saw and the
 * log. The fixtures write a bundle list and one text, boot from them, and derive a newer server
 * manifest from the one in use. Updates are routines that advance as frames are stepped, so a test
 * starts one, pumps frames with RunUntil and asserts afterwards. Managers, hooks and the network
 * state outlive a single test, so tear-down has to undo what a test changed in them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "assets/AssetBundleGroupLoadHelperItem.h"
#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/FilePathTools.h"
#include "assets/QuietDownLoadManager.h"
#include "assets/AssetHooks.h"
#include "assets/Res.h"
#include "core/EventKey.h"
#include "engine/Reachability.h"
#include "core/EventDispatcher.h"
#include "engine/BundleWriter.h"
#include "engine/Component.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/TextAsset.h"
#include "core/GameConfig.h"
#include "support/BundleFixture.h"
#include "support/TestHttpServer.h"

using namespace Framework::Asset;
using engine::Files;

namespace {

// The one bundle is listed with the path "Texts", but the manifest and the file on disk know it as
// "texts", while paths given to Res keep the capital letter. A test that puts its own record for
// this bundle in a manifest must use the lower-case key.
const char* kBundleList = R"({
  "Version": "1.0.0",
  "Groups": [ { "GroupName": "base", "BaseGroup": true, "Bundles": [
      { "Path": "Texts", "releaseMode": 1, "BaseBundle": true } ] } ],
  "preloadConditions": []
})";

// Digest and size both come from the given bytes, so the record is right exactly when the server
// hands out those same bytes; "more bytes" gives a Size of 10. Tests make a stale or damaged
// download by serving something else under the same name. The ordered json type keeps the keys in
// the order written here, which matters where the stored manifest is compared as text.
nlohmann::ordered_json Record(const std::string& name, const std::string& bytes) {
    return {{"releaseMode", 1},
            {"AssetBundleName", name},
            {"DependenciesBundleNames", nlohmann::ordered_json::array()},
            {"HashString", engine::Crypto::Md5Hex(bytes)},
            {"Size", bytes.size()},
            {"BaseBundle", true}};
}

}  // namespace

// Gives every test a booted game at version 1.0.0 and an HTTP server of its own. The server starts
// out without files, so a test has to call Serve or AddFile before it starts an update.
class AssetUpdateTest : public testsupport::BundleTest {
protected:
    // The bundle list and the text are written before Boot(), because tests expect Version.txt and
    // the "texts" bundle in the persistent folder as soon as set-up ends. The server starts last,
    // so booting cannot depend on it.
    void SetUp() override {
        BundleTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;  // the debug lines are checked
        WriteBundleList(kBundleList);
        WriteContent("Export/Texts/hello.txt", "hello");
        Boot();
        server_ = std::make_unique<testsupport::TestHttpServer>();
    }
    // The free space override is static and would starve the downloads of later tests if it stayed
    // set. It is cleared here rather than in the test, so that a failed ASSERT, which leaves the
    // test early, cannot skip it.
    void TearDown() override {
        Files::SetFreeSpaceOverride(std::nullopt);
        server_.reset();
        BundleTest::TearDown();
    }

    std::string Persistent() const { return FilePathTools::persistentDataPath_Platform(); }
    std::string AssetUrl() const { return server_->Url("/assets"); }

    // The manifest in use plus a new base bundle "extra/new" and a group "more_1" that is not a base group.
    nlohmann::ordered_json ServerManifest(const std::string& newBytes) {
        // Starting from the manifest on disk leaves the digest of "texts" as it is, so an update
        // finds that bundle up to date and has just "extra/new" to fetch. Version.txt must already
        // exist, since the optional is dereferenced without a check; call this after Boot().
        auto doc = nlohmann::ordered_json::parse(*Files::ReadText(Persistent() + "/Version.txt"));
        doc["Version"] = "1.0.1";
        doc["assetBundleGroups"]["base"]["AssetBundles"]["extra/new"] = Record("extra/new", newBytes);
        doc["assetBundleGroups"]["more_1"] = {{"BaseGroup", false},
                                              {"GroupName", "more_1"},
                                              {"AssetBundles", {{"more/one", Record("more/one", "more bytes")}}}};
        return doc;
    }
    // The manifest and the bytes of "extra/new" are separate arguments so that a test can let them
    // disagree. The manifest is written with an indent of 2, and the first test relies on that
    // when it compares the stored Version.txt character by character.
    void Serve(const nlohmann::ordered_json& manifest, const std::string& newBytes) {
        server_->AddFile("/assets/Version.txt", manifest.dump(2), "text/plain");
        server_->AddFile("/assets/extra/new", newBytes);
        server_->AddFile("/assets/more/one", "more bytes");
    }

    engine::RoutineHandle Start(engine::Routine routine) { return StartOnHost(std::move(routine)); }

    std::unique_ptr<testsupport::TestHttpServer> server_;
};

TEST_F(AssetUpdateTest, FetchesOnlyMissingBaseBundlesAndPutsTheServerManifestInUse) {
    auto* manager = AssetBundleManager::Inst();
    ASSERT_EQ(manager->GetVersion(), "1.0.0");
    auto manifest = ServerManifest("new bytes");
    Serve(manifest, "new bytes");
    auto progress = std::make_shared<ProgressInfo>();
    auto handle = Start(manager->UpdateBaseAssetBundle(AssetUrl(), progress, true));
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));

    EXPECT_TRUE(progress->sucess);
    EXPECT_FALSE(progress->fail);
    // Of the three bundles in the server manifest, "texts" is already on disk with the same digest
    // and "more/one" belongs to a group that is not a base group, which leaves one to count and
    // fetch.
    EXPECT_EQ(progress->totalCount, 1);
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/extra/new"), "new bytes");
    EXPECT_FALSE(Files::FileExists(Persistent() + "/more/one"));
    EXPECT_EQ(server_->RequestsTo("/assets/texts").size(), 0u);
    EXPECT_EQ(server_->RequestsTo("/assets/more/one").size(), 0u);
    EXPECT_EQ(server_->RequestsTo("/assets/extra/new").size(), 1u);

    EXPECT_EQ(manager->GetVersion(), "1.0.1");
    EXPECT_EQ(manager->GetAssetBundleInfo("extra/new").HashString, engine::Crypto::Md5Hex("new bytes"));
    // The manifest is stored as the server sent it plus a newline, not written out anew from
    // parsed data. The ".temp" copy must be gone by then, and the url is remembered in the
    // preferences once the update has succeeded.
    EXPECT_EQ(Files::ReadText(Persistent() + "/Version.txt"), manifest.dump(2) + "\n");
    EXPECT_FALSE(Files::FileExists(Persistent() + "/Version.txt.temp"));
    EXPECT_EQ(engine::Prefs::GetString(AssetBundleManager::assetUrlKey), AssetUrl());

    // A second pass over the same manifest fetches nothing.
    server_->ClearRequests();
    auto again = Start(manager->UpdateBaseAssetBundle(AssetUrl(), std::make_shared<ProgressInfo>(), true));
    ASSERT_TRUE(RunUntil([&] { return again.Done(); }));
    // The single request is the one for Version.txt: a pass has to read the manifest before it can
    // tell that every base bundle is in place.
    EXPECT_EQ(server_->RequestCount(), 1u);
}

TEST_F(AssetUpdateTest, DamagedDownloadIsNeverKeptAndIsRetriedWithoutATipToWaitFor) {
    // "tampered!" and "new bytes" are both 9 bytes long, so the size in the manifest cannot tell
    // them apart and the digest has to.
    Serve(ServerManifest("new bytes"), "tampered!");
    auto progress = std::make_shared<ProgressInfo>();
    auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), progress, true));
    // The wait is for the log line, not for the handle, because the routine does not end on a
    // mismatch; it goes on to try again. At this point the bad bytes must not be on disk under the
    // final name and the version must be unchanged.
    ASSERT_TRUE(RunUntil([&] { return log_->ContainsSubstring("does not match the digest"); }));
    EXPECT_FALSE(Files::FileExists(Persistent() + "/extra/new"));
    EXPECT_TRUE(log_->ContainsSubstring("AssetBundleManager.LoadAssetBundle fail,filePath:" + AssetUrl() + "/extra/new"));
    EXPECT_TRUE(log_->ContainsSubstring("UICommonTipWithTitle cannot be shown"));
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.0");

    // The served file is put right while the same routine is still running, and that routine must
    // then finish by itself. This has to happen before the mismatches reach kMaxDigestMismatches,
    // or the update would give up instead.
    server_->AddFile("/assets/extra/new", "new bytes");
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    EXPECT_TRUE(progress->sucess);
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/extra/new"), "new bytes");
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.1");
}

TEST_F(AssetUpdateTest, AStaleDigestGivesUpAfterAFewChecksAndKeepsTheBundlesInUse) {
    // Both files are read before the update begins, so that the checks at the end can prove they
    // are byte for byte what they were. An update has to be all or nothing: the good "texts v2"
    // must not be left beside the old manifest, whose digest it would not match.
    const std::string shippedTexts = *Files::ReadBytes(Persistent() + "/texts");
    const std::string versionText = *Files::ReadText(Persistent() + "/Version.txt");
    auto manifest = ServerManifest("new bytes");
    // The changed "texts" arrives intact before the stale "extra/new" fails.
    manifest["assetBundleGroups"]["base"]["AssetBundles"]["texts"] = Record("texts", "texts v2");
    Serve(manifest, "not what the manifest says");
    server_->AddFile("/assets/texts", "texts v2");
    auto progress = std::make_shared<ProgressInfo>();
    auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), progress, true));
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));

    EXPECT_TRUE(progress->fail);
    EXPECT_FALSE(progress->sucess);
    // One request is made for each failed check. The log text below spells the limit out as 3, so
    // a change of the constant needs a change there too.
    EXPECT_EQ(server_->RequestsTo("/assets/extra/new").size(),
              static_cast<size_t>(AssetBundleManager::kMaxDigestMismatches));
    EXPECT_TRUE(log_->ContainsSubstring("extra/new failed its digest check 3 times"));
    EXPECT_TRUE(log_->ContainsSubstring("continuing with the bundles in use (version 1.0.0)"));
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.0");
    // "texts v2" was fetched intact, yet the bundle in use is still the shipped one. The finished
    // download therefore has to wait outside the live folder until the whole set is complete, and
    // the update folder is removed when the set fails.
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/texts"), shippedTexts);
    EXPECT_FALSE(Files::FileExists(Persistent() + "/extra/new"));
    EXPECT_EQ(Files::ReadText(Persistent() + "/Version.txt"), versionText);
    EXPECT_FALSE(Files::FileExists(Persistent() + "/Version.txt.temp"));
    EXPECT_FALSE(Files::DirectoryExists(Persistent() + "/" + AssetBundleManager::updateFolderName));
    EXPECT_FALSE(engine::Prefs::HasKey(AssetBundleManager::assetUrlKey));
}

TEST_F(AssetUpdateTest, UnreadableServerManifestChangesNothing) {
    // Three ways for a manifest to be useless: no text at all, JSON that breaks off, and valid
    // JSON that has a version but no groups. The last one shows that parsing without an error is
    // not enough. As a failed pass changes nothing, the next turn of the loop starts from the same
    // state.
    for (const char* text : {"", "{\"Version\":", "{\"Version\":\"2\"}"}) {
        SCOPED_TRACE(text);
        server_->AddFile("/assets/Version.txt", text, "text/plain");
        auto progress = std::make_shared<ProgressInfo>();
        auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), progress, true));
        ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
        EXPECT_TRUE(progress->fail);
        // A failed pass still reports that it started, so a caller that waits for start before it
        // looks at fail does not hang.
        EXPECT_TRUE(progress->start);
        EXPECT_FALSE(progress->sucess);
        EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.0");
        EXPECT_FALSE(Files::FileExists(Persistent() + "/Version.txt.temp"));
        EXPECT_FALSE(engine::Prefs::HasKey(AssetBundleManager::assetUrlKey));
    }
}

TEST_F(AssetUpdateTest, ShortSpaceHoldsTheDownloadBySizeOfTheServerManifest) {
    // 8 * 1024 bytes are 8 KiB, more than the 4 KiB reported as free and less than the 100
    // reported later. The same string gives the record its size and is what the server sends, so
    // the digest holds once the download is let through.
    const std::string big(8 * 1024, 'x');
    Serve(ServerManifest(big), big);
    Files::SetFreeSpaceOverride(4);  // KiB, below the 8 the server manifest gives
    auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), nullptr, true));
    // Waiting for the manifest request first makes the zero below mean something: the update knows
    // what it needs and is holding back, rather than not having started. The passing null progress
    // is accepted as well.
    ASSERT_TRUE(RunUntil([&] { return server_->RequestsTo("/assets/Version.txt").size() == 1; }));
    StepFrames(600);
    EXPECT_FALSE(handle.Done());
    EXPECT_EQ(server_->RequestsTo("/assets/extra/new").size(), 0u);

    // Nothing is started again here. The held routine has to notice the new free space by itself
    // and carry on to the end.
    Files::SetFreeSpaceOverride(100);
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/extra/new"), big);
}

TEST_F(AssetUpdateTest, GroupLoaderFetchesWhatIsMissingOnce) {
    auto* manager = AssetBundleManager::Inst();
    EXPECT_EQ(manager->GetAssetBundleGroupLoadHelperItem("none"), nullptr);
    EXPECT_EQ(manager->LoadBundleGroup("none", true), nullptr);
    manager->setAssetUrl(AssetUrl());
    EXPECT_EQ(manager->LoadBundleGroup("base", true), nullptr);  // shipped and complete
    EXPECT_TRUE(manager->IsBundleGroupLoaded("base"));
    EXPECT_TRUE(manager->GetMustGroupsButNotLoad().empty());

    // A group of the server manifest, loaded by its own loader.
    Serve(ServerManifest("new bytes"), "new bytes");
    // The manager learns about "more_1" from this update, which puts the server manifest in use
    // but leaves the group's own bundle unfetched. Without it there would be no item to ask for
    // below.
    auto handle = Start(manager->UpdateBaseAssetBundle(AssetUrl(), nullptr, true));
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    auto* item = manager->GetAssetBundleGroupLoadHelperItem("more_1");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(manager->IsBundleGroupLoaded("more_1"));

    // With the item's url cleared and an empty one passed in, Load has nowhere to fetch from. It
    // still returns a progress object, already marked as failed, so callers need to look at fail
    // and not just for null.
    item->assetUrl.clear();
    auto failed = item->Load("", true);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->fail);
    EXPECT_TRUE(log_->ContainsSubstring("AssetBundleGroupLoadHelperItem asset url is null"));

    std::string finished;
    // The listener is a named object because the same one is needed to remove it at the end. It
    // captures the local "finished" by reference, so it must not stay registered after the test
    // returns.
    engine::Delegate<void(std::string)> listener([&](std::string group) { finished = group; });
    EventUtil::EventDispatcher::AddEventListener<std::string>(AssetBundleGroupLoadHelperItem::AssetBundleGroupLoadSucess,
                                                              listener);
    auto progress = manager->LoadBundleGroup("more_1", true);
    ASSERT_NE(progress, nullptr);
    // Null from LoadBundleGroup can mean an unknown group or one with nothing left to load; while
    // a pass is running, the call hands back that pass's progress object. The single request
    // checked below confirms that no second fetch began.
    EXPECT_EQ(manager->LoadBundleGroup("more_1", true), progress);  // a pass is running
    ASSERT_TRUE(RunUntil([&] { return progress->sucess; }));
    EXPECT_EQ(finished, "more_1");
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/more/one"), "more bytes");
    EXPECT_TRUE(manager->IsBundleGroupLoaded("more_1"));
    EXPECT_EQ(server_->RequestsTo("/assets/more/one").size(), 1u);
    EventUtil::EventDispatcher::RemoveEventListener<std::string>(
        AssetBundleGroupLoadHelperItem::AssetBundleGroupLoadSucess, listener);
}

// A text of the "texts" bundle as the resource cache gives it, "" when it cannot.
std::string HelloText() {
    // The load answers at once with what is available in this call and does not wait for a
    // download. After changing the file on disk, tests call Res::UnloadAll first so that a text
    // loaded earlier does not hide the change.
    auto* text = Res::LoadResource<engine::TextAsset>("Texts/hello", true);
    return text ? text->text() : std::string();
}

// Keeps the first half of the file, so a bundle of 101 bytes is left with 50 and no longer fits
// its digest. The file must exist. A failed ASSERT returns from this helper only; the calling test
// runs on.
void Truncate(const std::string& path) {
    auto bytes = *Files::ReadBytes(path);
    ASSERT_TRUE(Files::WriteBytesAtomic(path, bytes.substr(0, bytes.size() / 2)));
}

TEST_F(AssetUpdateTest, ADamagedBundleIsCopiedAgainFromTheShippedOne) {
    Truncate(Persistent() + "/texts");
    Res::UnloadAll(false);
    // The first load already gives the text, so the copy from the shipped folder is made inside
    // the load call. This works because the manifest in use still lists the digest of the shipped
    // bundle.
    EXPECT_EQ(HelloText(), "hello");
    EXPECT_TRUE(log_->ContainsSubstring(
        "bundle texts is damaged (its digest differs from the manifest); copied again from the shipped bundles"));
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/texts"),
              Files::ReadBytes(FilePathTools::streamingAssetsPath_Platform() + "/texts"));
}

TEST_F(AssetUpdateTest, ADamagedBundleTheShippedOnesLackIsFetchedAgainOrGivenUpAfterAFewTries) {
    // A real bundle is built here, unlike the plain strings used elsewhere, because its text is
    // loaded afterwards and not just compared with a digest.
    engine::BundleWriter writer("texts");
    ASSERT_TRUE(writer.Add("hello", engine::AssetKind::Text, "hello v2"));
    const std::string v2 = writer.Bytes();
    auto manifest = ServerManifest("new bytes");
    // Once this manifest is in use, the shipped "texts" no longer has the listed digest. That
    // rules out repair by copying and leaves the server as the source.
    manifest["assetBundleGroups"]["base"]["AssetBundles"]["texts"] = Record("texts", v2);
    Serve(manifest, "new bytes");
    server_->AddFile("/assets/texts", v2);
    auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), nullptr, true));
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    ASSERT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.1");

    Truncate(Persistent() + "/texts");
    Res::UnloadAll(false);
    server_->ClearRequests();
    // The fetch runs over later frames, so this load gives nothing, and the text appears in a load
    // made after the log reports the bundle as fetched again.
    EXPECT_EQ(HelloText(), "");
    EXPECT_TRUE(log_->ContainsSubstring("bundle texts is damaged (its digest differs from the manifest); fetching it "
                                        "again from " + AssetUrl()));
    ASSERT_TRUE(RunUntil([&] { return log_->ContainsSubstring("bundle texts fetched again"); }));
    EXPECT_EQ(HelloText(), "hello v2");
    EXPECT_EQ(server_->RequestsTo("/assets/texts").size(), 1u);

    // The server itself holds a damaged copy: a few tries, then the bundle stays missing for the run.
    Res::UnloadAll(false);
    Truncate(Persistent() + "/texts");
    // Ten bytes of the right bundle can be fetched without an error but fail the digest check, so
    // each try counts as a failure until kMaxRefetchTries is reached.
    server_->AddFile("/assets/texts", v2.substr(0, 10));
    server_->ClearRequests();
    EXPECT_EQ(HelloText(), "");
    ASSERT_TRUE(RunUntil([&] { return log_->ContainsSubstring("could not be fetched again intact"); }));
    EXPECT_EQ(server_->RequestsTo("/assets/texts").size(), static_cast<size_t>(AssetBundleManager::kMaxRefetchTries));
    // Asking once more after the bundle was given up must not begin another round; the ten frames
    // that follow would let such a fetch reach the server.
    EXPECT_EQ(HelloText(), "");
    StepFrames(10);
    EXPECT_EQ(server_->RequestsTo("/assets/texts").size(), static_cast<size_t>(AssetBundleManager::kMaxRefetchTries));
}

// A fresh install whose bundle folder cannot be written (a file stands where the folder belongs, as on a
// full or read-only disk).
class CopyFailedTest : public testsupport::BundleTest {
protected:
    // The hook is saved before it is replaced, and the replacement notes the text without running
    // the action it is given. The blocking file has to be in place before Boot(), as that is when
    // the shipped bundles are copied.
    void SetUp() override {
        BundleTest::SetUp();
        savedTip_ = AssetHooks::showTip;
        AssetHooks::showTip = [this](const std::string& text, const std::string&, engine::Action) {
            tips_.push_back(text);
            return true;
        };
        WriteBundleList(kBundleList);
        WriteContent("Export/Texts/hello.txt", "hello");
        ASSERT_TRUE(Files::WriteBytesAtomic(temp_->Path() + "/persistent/DownLoad", "not a folder"));
        Boot();
    }
    // The hook captures this fixture, so it has to be put back before the fixture is destroyed; a
    // later tip would otherwise call into a dead object.
    void TearDown() override {
        AssetHooks::showTip = savedTip_;
        BundleTest::TearDown();
    }
    decltype(AssetHooks::showTip) savedTip_;
    std::vector<std::string> tips_;
};

TEST_F(CopyFailedTest, AFailedCopyRunsFromTheShippedBundlesAndSaysSo) {
    auto* manager = AssetBundleManager::Inst();
    EXPECT_TRUE(manager->runFromShipped());
    EXPECT_EQ(manager->GetVersion(), "1.0.0");
    EXPECT_TRUE(log_->ContainsSubstring("running from the shipped bundles in " +
                                        FilePathTools::streamingAssetsPath_Platform()));
    EXPECT_EQ(HelloText(), "hello");
    // The tip comes in a later frame than Boot(), hence the pump. Comparing the whole list also
    // shows that it is given once and not for each bundle.
    ASSERT_TRUE(RunUntil([&] { return !tips_.empty(); }));
    EXPECT_EQ(tips_, (std::vector<std::string>{AssetBundleManager::copyFailedTip}));

    // An asset update cannot store anything either: it stops at once instead of retrying for ever.
    testsupport::TestHttpServer server;
    // The manifest is read from the shipped folder, since the persistent one could not be created.
    // Just the version is changed, which is enough to make the update differ from what is running.
    auto doc = nlohmann::ordered_json::parse(*Files::ReadText(FilePathTools::streamingAssetsPath_Platform() + "/Version.txt"));
    doc["Version"] = "1.0.1";
    server.AddFile("/assets/Version.txt", doc.dump(), "text/plain");
    auto progress = std::make_shared<ProgressInfo>();
    auto handle = StartOnHost(manager->UpdateBaseAssetBundle(server.Url("/assets"), progress, true));
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    EXPECT_TRUE(progress->fail);
    EXPECT_TRUE(log_->ContainsSubstring("cannot be written; the asset update from"));
    EXPECT_EQ(manager->GetVersion(), "1.0.0");
    EXPECT_EQ(HelloText(), "hello");
}

class QuietDownLoadTest : public AssetUpdateTest {
protected:
    // The update has to finish before the listeners are added: it makes "more_1" and "more_2"
    // known, and events_ then holds just what the loader itself raises. The key is copied into
    // each lambda as a string, and the listener is kept with its key for removal.
    void SetUp() override {
        AssetUpdateTest::SetUp();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The server manifest with two groups that are not base groups, put in use by an update.
        auto manifest = ServerManifest("new bytes");
        manifest["assetBundleGroups"]["more_2"] = {{"BaseGroup", false},
                                                   {"GroupName", "more_2"},
                                                   {"AssetBundles", {{"more/two", Record("more/two", "two bytes")}}}};
        Serve(manifest, "new bytes");
        server_->AddFile("/assets/more/two", "two bytes");
        auto handle = Start(AssetBundleManager::Inst()->UpdateBaseAssetBundle(AssetUrl(), nullptr, true));
        ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
        for (const char* key : {EventKey::QuietLoadMustSucess.c_str(), EventKey::QuietLoadPreSucess.c_str(),
                                EventKey::QuietLoadAllSucess.c_str(), EventKey::QuietLoadStatusChanged.c_str()}) {
            engine::Action listener([this, name = std::string(key)] { events_.push_back(name); });
            EventUtil::EventDispatcher::AddEventListener(key, listener);
            listeners_.emplace_back(key, listener);
        }
    }
    // The listeners write to events_ through this, so they are removed while the fixture is alive.
    // The network goes back to the local one because tests switch it to carrier data.
    void TearDown() override {
        for (auto& [key, listener] : listeners_) EventUtil::EventDispatcher::RemoveEventListener(key, listener);
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AssetUpdateTest::TearDown();
    }

    std::vector<std::string> events_;
    std::vector<std::pair<std::string, engine::Action>> listeners_;
};

TEST_F(QuietDownLoadTest, StartedLoaderFetchesTheOtherGroupsOneAtATimeAndFinishes) {
    auto* quiet = QuietDownLoadManager::Inst();
    StepFrames(200);
    EXPECT_EQ(server_->RequestsTo("/assets/more/one").size(), 0u);  // idle until started
    EXPECT_TRUE(events_.empty());

    quiet->StartQuietLoad();
    // Neither group has to be loaded before play, so entering the game is allowed at once, before
    // any download is done. curLoadIndex() counts from 1: with two groups waiting, it is 1 while
    // "more_1" loads.
    EXPECT_EQ(quiet->preLoadGroupNames(), (std::vector<std::string>{"more_1", "more_2"}));
    EXPECT_TRUE(quiet->canEnterGame());
    EXPECT_EQ(quiet->quietDownLoadInfo.totalCount(), 2);
    EXPECT_EQ(quiet->quietDownLoadInfo.curLoadIndex(), 1);
    EXPECT_EQ(quiet->quietDownLoadInfo.loadingStatus, QuietDownLoadManager::LoadingStatus::Loading);
    EXPECT_TRUE(log_->ContainsSubstring("QuietDownLoadManager : start load more_1"));
    EXPECT_EQ(server_->RequestsTo("/assets/more/two").size(), 0u);

    ASSERT_TRUE(RunUntil([&] { return quiet->finished(); }));
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/more/one"), "more bytes");
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/more/two"), "two bytes");
    EXPECT_EQ(quiet->quietDownLoadInfo.curPreLoadIndex, 2);
    EXPECT_EQ(quiet->quietDownLoadInfo.loadingStatus, QuietDownLoadManager::LoadingStatus::Finish);
    // The order is part of the contract: the event for required groups comes first although there
    // are none, and the one for everything comes last.
    EXPECT_EQ(events_, (std::vector<std::string>{"QuietLoadMustSucess", "QuietLoadPreSucess", "QuietLoadAllSucess"}));

    // Started again with everything on disk: done at once, nothing fetched.
    server_->ClearRequests();
    events_.clear();
    quiet->StartQuietLoad();
    EXPECT_TRUE(quiet->finished());
    EXPECT_EQ(server_->RequestCount(), 0u);
    EXPECT_EQ(events_.back(), "QuietLoadAllSucess");
}

TEST_F(QuietDownLoadTest, CarrierDataPausesTheRunningGroupAndALocalNetworkResumesIt) {
    // The answer stops after 2 bytes, so the group is certain to be in the middle of its download
    // when the network changes.
    server_->Stall("/assets/more/one", 30, 2);
    auto* quiet = QuietDownLoadManager::Inst();
    quiet->StartQuietLoad();
    ASSERT_TRUE(RunUntil([&] { return server_->RequestsTo("/assets/more/one").size() == 1; }));

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The network is looked at every so many frames rather than in each one. The two extra frames
    // make sure that a check has taken place and its effect can be seen.
    StepFrames(QuietDownLoadManager::kNetworkCheckFrames + 2);
    EXPECT_EQ(quiet->quietDownLoadInfo.loadingStatus, QuietDownLoadManager::LoadingStatus::Pause);
    EXPECT_EQ(quiet->quietDownLoadInfo.networkStatus, Framework::DeviceHelper::NetworkStatus::Cellular);
    EXPECT_EQ(quiet->curAssetBundleGroupLoadHelper, nullptr);
    EXPECT_EQ(events_, (std::vector<std::string>{"QuietLoadMustSucess", "QuietLoadStatusChanged"}));

    // The stall is lifted before the network returns, as the resumed fetch would otherwise hang in
    // the same place.
    server_->ClearFault("/assets/more/one");
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RunUntil([&] { return quiet->finished(); }));
    EXPECT_EQ(quiet->quietDownLoadInfo.networkStatus, Framework::DeviceHelper::NetworkStatus::Wifi);
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/more/one"), "more bytes");
    EXPECT_EQ(server_->RequestsTo("/assets/more/one").size(), 2u);  // the paused fetch was aborted
}

TEST_F(QuietDownLoadTest, TheGameStartBeginsTheLoaderOnceHeldOverCarrierData) {
    AssetBundleConfig::Inst()->UseAssetBundle = false;
    QuietDownLoadManager::BeginAfterStartUp();
    // This check has to come before the first Inst() in the test. Exists() asks whether there is a
    // loader without going through Inst().
    EXPECT_FALSE(QuietDownLoadManager::Exists());  // no bundles, no loader

    AssetBundleConfig::Inst()->UseAssetBundle = true;
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    QuietDownLoadManager::BeginAfterStartUp();
    auto* quiet = QuietDownLoadManager::Inst();
    // Over carrier data the loader counts as started but goes straight to Pause, so nobody has to
    // start it again when a local network appears.
    EXPECT_TRUE(quiet->started());
    EXPECT_EQ(quiet->quietDownLoadInfo.loadingStatus, QuietDownLoadManager::LoadingStatus::Pause);
    StepFrames(30);
    EXPECT_FALSE(Files::FileExists(Persistent() + "/more/one"));

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RunUntil([&] { return quiet->finished(); }));
    EXPECT_EQ(Files::ReadBytes(Persistent() + "/more/two"), "two bytes");

    // A restart's start only reads the lists again: nothing is fetched twice.
    server_->ClearRequests();
    QuietDownLoadManager::BeginAfterStartUp();
    StepFrames(30);
    EXPECT_TRUE(quiet->finished());
    EXPECT_EQ(server_->RequestCount(), 0u);
}
