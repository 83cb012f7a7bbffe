/*
 * Feeds raw bytes to the game's loaders, as files, saved data, table text or server replies, to
 * find input that crashes or hangs them. Entries that need an engine build a World on the stack,
 * which empties the scratch folder and starts an engine, and which takes both the engine and the
 * canned reply down again on return. File entries write the bytes first and then open them; reply
 * entries install the bytes as the answer to requests, issue a request and run frames until it has
 * been handled. Singletons and tables outlive a single call, so leftovers are cleared where they
 * would carry over to the next input.
 */
#include "fuzz/FuzzEntries.h"

#include <cstdlib>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleVersionInfo.h"
#include "assets/BundleStartHelper.h"
#include "assets/UpgradeInfo.h"
#include "board/LevelDesignParser.h"
#include "core/GameConfig.h"
#include "data/ActivityInfo.h"
#include "data/ConstUpdate.h"
#include "data/LevelRankInfo.h"
#include "data/LoginManager.h"
#include "data/ServerMailInfo.h"
#include "data/SigninIno.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Bundle.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/TextFormat.h"
#include "net/HttpRequestTool.h"
#include "tables/Table.h"
#include "tables/TableCommonLevel.h"

namespace {

// The length is passed on, so zero bytes inside the input are kept and no terminator is needed.
// The result is a copy that no longer depends on the fuzzer's buffer.
std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The process's scratch folder; each world empties it.
const std::string& ScratchRoot() {
    // The process id keeps fuzzers running side by side out of each other's folders. The lambda
    // captures nothing and is static, so the exit handler below can call it without a capture of
    // its own.
    static const auto path = [] {
        return (std::filesystem::temp_directory_path() / ("chipfall-fuzz-" + std::to_string(::getpid()))).string();
    };
    // Runs once, on the first call, so the exit handler is registered once. It is registered
    // before root is fully built, and exit work runs in reverse order, which is why the string
    // goes first.
    static const std::string root = [] {
        // Gone when the process ends (the path is made again: the string is destroyed by then).
        std::atexit([] {
            // The overload with an error code does not throw when removal fails; an exception
            // leaving an exit handler would end the process abnormally.
            std::error_code ec;
            std::filesystem::remove_all(path(), ec);
        });
        return path();
    }();
    return root;
}

// Makes the parent folders first, because the scratch folder has usually just been emptied. Old
// content is replaced, and the stream closes on return, so a loader that opens the path next sees
// all the bytes.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Has no behaviour of its own: a routine is started on a component, and this gives World::Start
// one to use.
class Host final : public engine::Component {};

// An engine for one input: in-memory preferences, an empty scratch folder for the persistent and
// streaming data, and the shipped settings unless resources names another folder.
class World final {
public:
    // Wipes the scratch folder before the engine starts, so nothing saved for the previous input
    // is found. The wipe also covers a resources folder inside it, so an entry that supplies its
    // own settings must write them after building its World.
    explicit World(std::string resources = {}) {
        std::error_code ec;
        std::filesystem::remove_all(ScratchRoot(), ec);
        std::filesystem::create_directories(ScratchRoot());
        GameComponents();
        engine::EngineOptions o;
        o.persistentPath = ScratchRoot() + "/persistent";
        o.streamingPath = ScratchRoot() + "/streaming";
        o.resourcesPath = resources.empty() ? std::string(CHIPFALL_SOURCE_DIR) + "/content" : resources;
        o.memoryPrefs = true;
        // A fixed seed keeps the engine's random draws the same from run to run, so a failing
        // input can be replayed.
        o.seed = 7;
        engine_ = std::make_unique<engine::Engine>(std::move(o));
    }
    // replySource is static and would outlive this World, answering the next entry's requests with
    // this input, so it is cleared before the engine goes.
    ~World() {
        HttpRequestTool::replySource = nullptr;
        engine_.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Static, so that an entry can work out a path before it has a World, as those with their own
    // resources folder must.
    static std::string Scratch(const std::string& name) { return ScratchRoot() + "/" + name; }

    // Every request gets this reply.
    void Reply(std::string text) {
        // The lambda owns the text and returns a copy for each request, so one input can answer
        // several requests, whatever they ask for. Install it before issuing a request.
        HttpRequestTool::replySource = [text = std::move(text)](const HttpPacket&) { return text; };
    }
    // A profile with a player id and a session, as after a login.
    void LoggedIn() {
        // Storage is initialised before the account record is touched. Session and status are then
        // set directly, so no login request is sent and the fuzzed reply goes to the request under
        // test.
        auto* storage = Framework::Storage::StorageManager::Inst();
        storage->Init();
        storage->GetStorage<Framework::Storage::StorageAccountInfo>()->Uid(std::string("U1"));
        LoginManager::Inst()->Session = "s1";
        LoginManager::Inst()->loginStatus = LoginManager::LoginStatus::LOGINSUCESS;
    }
    void Start(engine::Routine routine) {
        // The host is made on the first Start and shared by later ones, so entries that start no
        // routine of their own create no extra node.
        if (!host_) host_ = engine::Node::Create("fuzz host")->AddComponent<Host>();
        host_->StartRoutine(std::move(routine));
    }
    // Frames enough for a queued request to be answered and its follow-ups to run.
    void Settle(int frames = 12) { engine_->RunFrames(frames, 1.0 / 60.0); }

private:
    // The destructor resets it explicitly, after clearing the reply.
    std::unique_ptr<engine::Engine> engine_;
    // Null until the first Start; World keeps the pointer but does not delete the component
    // itself.
    Host* host_ = nullptr;
};

// Lets a loader refuse input by throwing something derived from std::exception. Any other thrown
// type passes through and still counts as a failure.
template <class Fn>
void Swallow(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception&) {
        // A documented refusal; the fuzzer looks for crashes and hangs.
    }
}

// For tables whose rows sit behind static functions. Clear runs even when Init threw half way, so
// rows read before the refusal do not reach the next input.
template <class Reader>
void ReadRows(const std::string& text) {
    Swallow([&] { Reader::Init(text); });
    Reader::Clear();
}

// The counterpart of ReadRows for tables that are objects, such as Table::GoodsId; the object is
// shared, so it is cleared in the same way after success or refusal.
template <class Reader>
void ReadValues(Reader& reader, const std::string& text) {
    Swallow([&] { reader.Init(text); });
    reader.Clear();
}

}  // namespace

// Needs no engine. The text is read once without a callback and once with one that accepts only
// the name "Goal", so both ways of calling the parser are covered. Neither call is wrapped in
// Swallow, so an exception is a failure here.
int FuzzLevelFile(const uint8_t* data, size_t size) {
    auto text = Text(data, size);
    LevelDesignParser::Read(text, "fuzz.txt");
    LevelDesignParser::Read(text, "fuzz.txt", [](const std::string& name) { return name == "Goal"; });
    return 0;
}

int FuzzBundleFile(const uint8_t* data, size_t size) {
    World world;
    const std::string path = World::Scratch("fuzz.bundle");
    WriteFile(path, Text(data, size));
    auto bundle = engine::Bundle::Open(path);
    // A refused file ends the run normally; only an opened bundle is looked into further.
    if (!bundle) return 0;
    // Asks for the kind of each listed name and loads it, so a damaged entry is reached even when
    // the bundle itself opened.
    for (auto& name : bundle->Names()) {
        (void)bundle->KindOf(name);
        bundle->Load(name);
    }
    // Unloading happens while the engine is alive: world is destroyed only on return, and after
    // bundle, which was declared later.
    bundle->Unload();
    return 0;
}

int FuzzTemplate(const uint8_t* data, size_t size) {
    World world;
    std::string error;
    auto parsed = engine::Template::Parse(Text(data, size), "", error);
    if (!parsed) return 0;
    // Bounds the cost of one input: a template of 200 nodes is still instantiated, one of 201 is
    // only parsed.
    if (parsed->NodeCount() <= 200) {
        // Instantiate may give no root, and then there is nothing to destroy. The frame below runs
        // in both cases, after the destruction, so work left for the next frame is exercised too.
        if (engine::Node* root = parsed->Instantiate()) engine::Node::Destroy(root);
        world.Settle(1);
    }
    return 0;
}

// Works without an engine. An accepted manifest is also queried, since a bad value may do harm
// only when it is used.
int FuzzManifest(const uint8_t* data, size_t size) {
    std::string error;
    auto info = Framework::Asset::AssetBundleVersionInfo::Parse(Text(data, size), &error);
    if (!info) return 0;
    (void)info->GetAllBundles();
    (void)info->GetNotBaseGroupNames();
    (void)info->GuessBundleByAssetName("ui/shop/icon");
    (void)info->ToString();
    // Comes last because it changes the manifest; the queries above see it as it was parsed.
    info->SubAssetVersionIncrease();
    return 0;
}

int FuzzSavedProfile(const uint8_t* data, size_t size) {
    World world;
    // The bytes must be in the preferences before Init, which then meets them as a profile saved
    // by an earlier session.
    engine::Prefs::SetString(Framework::Storage::StorageManager::storageKey, Text(data, size));
    auto* storage = Framework::Storage::StorageManager::Inst();
    storage->Init();
    // Sends the profile just read back out, so values that loaded without complaint must also
    // survive saving. No reply is installed for this request.
    storage->SaveToRemote(storage->LocalVersion());
    world.Settle(2);
    return 0;
}

// Starts no engine, so it has to empty the scratch folder itself before writing the file.
int FuzzPrefsFile(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(ScratchRoot(), ec);
    const std::string path = World::Scratch("prefs/prefs.json");
    WriteFile(path, Text(data, size));
    engine::FilePrefsStore store(path);
    // Reads each value as an integer, a float and a string, whatever it was stored as, to exercise
    // the conversions between types.
    for (auto& [key, value] : store.Values()) {
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        (void)store.GetString(key);
    }
    // Changes and saves the store, then opens the file again below: what was written out of fuzzed
    // content must itself be loadable.
    store.SetInt("fuzz", 1);
    store.Save();
    engine::FilePrefsStore again(path);
    return 0;
}

// The first byte picks the reader and the rest is its text, so one target covers all the tables. A
// first byte of 30 gives 30 % 28 = 2, the UI tutorial table; 27 and 55 both give 27 and go to the
// cell parsers.
int FuzzTables(const uint8_t* data, size_t size) {
    using namespace Framework::Tables;
    // Without a first byte there is no choice to make, and size - 1 below would wrap round. A
    // single byte is fine and gives an empty text.
    if (size == 0) return 0;
    World world;
    const std::string text = Text(data + 1, size - 1);
    // Stored inputs carry the choice in their first byte, so renumbering the cases or changing 28
    // makes them test other tables. Cases 0 to 26 are tables and 27 falls to the default.
    switch (data[0] % 28) {
        case 0: ReadRows<TableLanguage>(text); break;
        case 1: ReadRows<TableLevelTutorial>(text); break;
        case 2: ReadRows<TableUITutorial>(text); break;
        case 3: ReadRows<TableWheels>(text); break;
        case 4: ReadValues(Table::GoodsId, text); break;
        case 5: ReadRows<TableGoods>(text); break;
        case 6: ReadRows<TableGoodsBundle>(text); break;
        case 7: ReadRows<TableStore>(text); break;
        case 8: ReadRows<TableInventory>(text); break;
        case 9: ReadValues(Table::Sound, text); break;
        case 10: ReadRows<TableSounds>(text); break;
        case 11: ReadRows<TableLevelInfo>(text); break;
        case 12: ReadRows<TableAdChannelPostfix>(text); break;
        case 13: ReadRows<TableEffectAndSound>(text); break;
        case 14: ReadRows<TableMatchElement>(text); break;
        case 15: ReadValues(Table::MatchElementId, text); break;
        case 16: ReadRows<TablePurchaseReward>(text); break;
        case 17: ReadRows<TableDailyTarget>(text); break;
        case 18: ReadRows<TableRole>(text); break;
        case 19: ReadRows<TableFun>(text); break;
        case 20: ReadRows<TableLoginReward>(text); break;
        case 21: ReadRows<TableGift>(text); break;
        case 22: ReadRows<TableLevelReward>(text); break;
        case 23: ReadRows<TableStarReward>(text); break;
        case 24: ReadRows<TableTutorialReward>(text); break;
        case 25: ReadRows<TableCommonLevel>(text); break;
        case 26: ReadValues(Table::GameConst, text); break;
        default:
            // The cell parsers, on the text as one cell.
            Swallow([&] { Table::string2Dic_int_int(text); });
            // Each parser has its own Swallow, so one that throws does not keep the text from
            // those after it.
            Swallow([&] { Table::string2List_Triangle_int_int_int(text); });
            Swallow([&] { Table::string2Triangle_int_int_int(text); });
            Swallow([&] { Table::string2ArrayInt(text); });
            Swallow([&] { Table::string2ArrayString(text); });
            Swallow([&] { Table::string2ArrayFloat(text); });
            Swallow([&] { Table::string2Dic_string_string(text); });
            Swallow([&] { Table::string2Int2(text); });
            break;
    }
    return 0;
}

// The input is the format and the arguments are fixed. The calls are not wrapped in Swallow, so a
// malformed format must be dealt with without an exception.
int FuzzTextFormat(const uint8_t* data, size_t size) {
    const std::string format = Text(data, size);
    // Mixes kinds and extremes: the limits of 64-bit integers, a huge negative number, a NaN, a
    // tiny float and null. There are eleven, so indices 0 to 10 exist here; the later calls pass
    // one argument and none, which makes even low indices run out of range.
    const std::vector<engine::FormatArg> args = {
        engine::FormatArg(42),
        engine::FormatArg(-7),
        engine::FormatArg(2.5),
        engine::FormatArg("text"),
        engine::FormatArg(true),
        engine::FormatArg(std::numeric_limits<uint64_t>::max()),
        engine::FormatArg(std::numeric_limits<int64_t>::min()),
        engine::FormatArg(-1e300),
        engine::FormatArg(std::numeric_limits<double>::quiet_NaN()),
        engine::FormatArg(0.000001f),
        engine::FormatArg(nullptr),
    };
    (void)engine::FormatText(format, args);
    (void)engine::FormatText(format, std::span<const engine::FormatArg>(args.data(), 1));
    (void)engine::FormatText(format, std::span<const engine::FormatArg>());
    return 0;
}

int FuzzLoginReply(const uint8_t* data, size_t size) {
    World world;
    // Storage is set up before the login, and the preferences are in memory only, so the profile
    // does not depend on earlier inputs.
    Framework::Storage::StorageManager::Inst()->Init();
    world.Reply(Text(data, size));
    // The reply is already installed, so the request this call makes is answered with the input
    // during the frames below.
    LoginManager::Inst()->Login([](bool) {});
    world.Settle(20);
    return 0;
}

int FuzzStartReply(const uint8_t* data, size_t size) {
    World world;
    Framework::Storage::StorageManager::Inst()->Init();
    // Switched on before the start-up routine runs, so that it runs with bundles in use.
    AssetBundleConfig::Inst()->UseAssetBundle = true;
    world.Reply(Text(data, size));
    // This step gets four frames to itself before the others begin. The constants, the upgrade and
    // the login are then started together and share the next twenty, all answered with the same
    // bytes.
    world.Start(BundleStartHelper::Inst()->BundleStart());
    world.Settle(4);
    // Each start-up step takes its part of the reply.
    world.Start(ConstUpdate::Update());
    auto* manager = Framework::Asset::AssetBundleManager::Inst();
    manager->StartRoutine(manager->Upgrade(std::make_shared<Framework::Asset::UpgradeInfo>()));
    LoginManager::Inst()->Login([](bool) {});
    world.Settle(20);
    return 0;
}

// Runs the upgrade step alone, so the fuzzer can reach deep into it without bytes that also
// satisfy the other start-up steps.
int FuzzUpdateReply(const uint8_t* data, size_t size) {
    World world;
    AssetBundleConfig::Inst()->UseAssetBundle = true;
    world.Reply(Text(data, size));
    auto* manager = Framework::Asset::AssetBundleManager::Inst();
    manager->StartRoutine(manager->Upgrade(std::make_shared<Framework::Asset::UpgradeInfo>()));
    world.Settle(8);
    return 0;
}

// Runs the constants' update alone, on a World without a login or a loaded profile.
int FuzzConstReply(const uint8_t* data, size_t size) {
    World world;
    world.Reply(Text(data, size));
    world.Start(ConstUpdate::Update());
    world.Settle(8);
    return 0;
}

int FuzzRankReply(const uint8_t* data, size_t size) {
    World world;
    world.LoggedIn();
    world.Reply(Text(data, size));
    KVX::Scripts::Framework::Data::DataFramework::Server::LevelRankInfo ranks;
    // ranks stays in scope while Settle runs, so a reply handled in those frames finds it alive,
    // and it is destroyed before the engine.
    ranks.GetFriendsLevelRankData(3, 1200, [] {});
    world.Settle(8);
    return 0;
}

int FuzzActivityReply(const uint8_t* data, size_t size) {
    World world;
    world.LoggedIn();
    world.Reply(Text(data, size));
    ActivityInfo activities;
    // The list arrives as a pointer, which the callback ignores; what is tested is the handling
    // that leads up to it.
    activities.GetAllActivity([](const std::vector<ActivityItem>*) {});
    world.Settle(8);
    // What the reply left in the cache is read back by the next run.
    ActivityInfo cached;
    (void)cached.GetActivityItem("fuzz");
    return 0;
}

int FuzzSigninReply(const uint8_t* data, size_t size) {
    World world;
    world.LoggedIn();
    world.Reply(Text(data, size));
    SigninIno signin;
    // The outcome is ignored; canSign is asked once the frames are over, so it works on whatever
    // state the reply left.
    signin.Signin([](int, bool) {});
    world.Settle(8);
    (void)signin.canSign();
    return 0;
}

int FuzzMailReply(const uint8_t* data, size_t size) {
    World world;
    world.LoggedIn();
    world.Reply(Text(data, size));
    ServerMailInfo mail;
    // Both requests are outstanding together and get the same bytes, so one input tests the mail
    // list and the answer to a deletion. The deleted id is one of the three asked for.
    mail.RequestMail({1, 2, 3}, [] {});
    mail.DeleteMail({2}, [](const std::vector<int>&) {});
    world.Settle(8);
    return 0;
}

int FuzzAssetBundleConfig(const uint8_t* data, size_t size) {
    const std::string resources = World::Scratch("resources");
    World world(resources);
    // The order matters: World's constructor empties the scratch folder, so the file is written
    // after it, and it must be in place before Inst() is called below.
    WriteFile(resources + "/" + AssetBundleConfig::ConfigPath + ".json", Text(data, size));
    auto* config = AssetBundleConfig::Inst();
    (void)config->GetAssetBundleInfo("ui/shop");
    (void)config->GuessBundleByAssetName("ui/shop/icon");
    // The groups come from the fuzzed file, so their paths are worked out from whatever names it
    // holds.
    for (auto& group : config->Groups) (void)group.GetBundlePaths(GetBundleMethod::All);
    return 0;
}

int FuzzGameConfig(const uint8_t* data, size_t size) {
    const std::string resources = World::Scratch("resources");
    World world(resources);
    // As with the bundle settings, the file goes in after the World is built and before the
    // configuration is first asked for.
    WriteFile(resources + "/" + GameConfig::ConfigurationControllerPath + ".json", Text(data, size));
    auto* config = GameConfig::Inst();
    (void)config->serverType();
    return 0;
}

namespace fuzz {

// Built on the first call and kept, so the reference stays valid. The names also become parts of
// test names, so they must be unique and use only letters, digits and underscores.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"level", FuzzLevelFile},
        {"bundle", FuzzBundleFile},
        {"template", FuzzTemplate},
        {"manifest", FuzzManifest},
        {"profile", FuzzSavedProfile},
        {"prefs", FuzzPrefsFile},
        {"tables", FuzzTables},
        {"text_format", FuzzTextFormat},
        {"login_reply", FuzzLoginReply},
        {"start_reply", FuzzStartReply},
        {"update_reply", FuzzUpdateReply},
        {"const_reply", FuzzConstReply},
        {"rank_reply", FuzzRankReply},
        {"activity_reply", FuzzActivityReply},
        {"signin_reply", FuzzSigninReply},
        {"mail_reply", FuzzMailReply},
        {"bundle_config", FuzzAssetBundleConfig},
        {"game_config", FuzzGameConfig},
    };
    return targets;
}

}  // namespace fuzz
