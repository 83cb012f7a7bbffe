/*
 * Plays one level outside the normal game flow, either in a window or headless with scripted
 * input. RunLevelPlay parses the arguments, builds the engine, starts the content and then hands
 * over to one of two loops, PlayLevelInWindow or PlayLevelHeadless; both enter the level through
 * EnterLevel. The engine has to exist before the content is started, and the content has to be up
 * before a level is entered. The headless loop gathers its outcome in a LevelPlayResult, which
 * RunLevelPlay turns into printed lines and an exit status.
 */
#include "app/LevelPlay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "app/GameComponents.h"
#include "app/GameScene.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "assets/AssetBundleManager.h"
#include "assets/Res.h"
#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "engine/AudioPlayer.h"
#include "engine/Engine.h"
#include "engine/MixerAudio.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Window.h"
#include "level/LevelsManager.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "screens/LevelStart.h"
#include "screens/UILevelMenu.h"
#include "tables/Table.h"
#include "tables/TableGoods.h"

namespace {

class BootHost final : public engine::Component {};

// Level files played from disk get a number of their own, past the shipped ones.
constexpr std::int32_t kFileLevelNumber = 100000;

// Follows the Linux link to the running binary, so the content folders do not depend on where the
// command was started; if that fails, the current directory stands in.
std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

// Returns 2, which RunLevelPlay passes on as the exit status, to tell a bad command line from a
// run that failed with 1. A null problem prints the usage alone.
int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "chipfall: %s\n", problem);
    PrintUsage(stderr);
    return 2;
}

// Returns an empty string once the level is started, otherwise a message fit for printing. A
// non-empty file path wins over the level number.
std::string EnterLevel(std::int32_t level, const std::string& levelFile) {
    LevelsManager* levels = LevelsManager::Inst();
    if (!levelFile.empty()) {
        std::ifstream in(levelFile, std::ios::binary);
        if (!in) return levelFile + ": the file cannot be read";
        std::stringstream text;
        text << in.rdbuf();
        // Dropping an earlier design under this number means that whatever is found after the load
        // came from this file, so a failed load is not hidden by the last file played.
        levels->designs.erase(kFileLevelNumber);
        levels->loadLevel(kFileLevelNumber, text.str());
        auto it = levels->designs.find(kFileLevelNumber);
        if (it == levels->designs.end() || !it->second)
            return levelFile + ": not a readable level file (see the log above)";
        levels->StartLevel(it->second);
    } else {
        levels->loadLevel(level);
        if (!levels->designs.count(level)) return "level " + std::to_string(level) + ": no readable level file";
        levels->StartLevel(level);
    }
    return {};
}

// Arms the bottom bar's button of the goods once the board waits, unlocking it and giving one when
// needed; true once armed.
bool ArmBooster(int goodsId) {
    // False here means not yet: the window loop asks again on the next frame until the session,
    // the menu and a waiting board are all there.
    SessionInfo* session = SessionInfo::current();
    if (!session || !session->rule || session->rule->GetMode() != PlayingMode::Wait || !LevelStart::HasMain())
        return false;
    UILevelMenu* menu = LevelStart::main()->levelUI.Get();
    if (!menu || !menu->levelBottom) return false;
    for (auto& item : menu->levelBottom->boosterItems) {
        if (!item || item->boosterId != goodsId) continue;
        UserInfo* user = DataManager::Inst()->userInfo();
        // The user's level is only raised here: with an unlock level of 8, a user at 12 stays at
        // 12 and one at 5 goes to 8.
        if (auto row = Framework::Tables::TableGoods::Get(goodsId)) user->Level(std::max(user->Level(), row->UnlockLevel));
        if (user->GetGoodsCount(goodsId) <= 0) user->ChangeGoodsCount(goodsId, 1);
        item->UseBooster();
        // The button's own state decides, so a press that did not select it is tried again on a
        // later frame.
        return item->selected;
    }
    return false;
}

// With scripted taps the run ends two seconds after the outcome is known, printing it as a headless run.
int PlayLevelInWindow(engine::Engine& engine, std::int32_t level, const std::string& levelFile, long long frames,
                      const std::string& screenshot, int shotsEvery, bool scripted, int armBooster) {
    std::string error;
    auto window = engine::Window::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "chipfall: no window (%s); add --headless --taps largest to play without one\n",
                     error.c_str());
        return 1;
    }
    engine::UseDeviceAudio(engine::AudioPlayer::Current());
    window->SetSpriteLoader(LoadWindowSprite);
    // Scripted taps and an armed booster play the bare board; a run only to look shows the tutorials.
    if (scripted || armBooster > 0)
        if (GameConfig* config = GameConfig::Inst()) config->HideGuide = true;
    error = EnterLevel(level, levelFile);
    if (!error.empty()) {
        std::fprintf(stderr, "chipfall: %s\n", error.c_str());
        return 1;
    }
    ScriptedPlayer player;
    int framesAfterEnd = 0;
    bool armed = armBooster <= 0;
    const auto shots = NumberedScreenshots(engine, *window, screenshot, shotsEvery);
    // The frame count becomes seconds at 60 per second, so 600 frames give 10.0; without a count,
    // 0 is passed.
    window->Run(engine, frames > 0 ? static_cast<double>(frames) / 60.0 : 0, [&] {
        if (shots) shots();
        if (!armed) armed = ArmBooster(armBooster);
        if (!scripted) return;
        player.Step();
        // The counter moves only once the outcome is known, and 120 frames at 60 per second make
        // the two seconds. Testing for equality asks the engine to quit just once.
        if (player.outcome() != ScriptedPlayer::Outcome::Playing && ++framesAfterEnd == 120) engine.Quit();
    });
    if (scripted)
        std::printf("chipfall: level %s, moves used %d of %d, score %d\n", ScriptedPlayer::OutcomeName(player.outcome()),
                    player.movesUsed(), player.movesTotal(), player.score());
    if (!screenshot.empty()) {
        if (window->SaveScreenshot(screenshot, error))
            std::printf("chipfall: screenshot saved to %s\n", screenshot.c_str());
        else
            std::printf("chipfall: no screenshot (%s)\n", error.c_str());
    }
    std::printf("chipfall: stopped after %llu frames, %.2f s of game time, scene \"%s\"\n",
                static_cast<unsigned long long>(engine.FrameCount()), engine.Time(), engine.ActiveSceneName().c_str());
    return 0;
}

}  // namespace

bool IsLevelPlayCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--level" || arg == "--level-file" || arg == "--taps" || arg == "--autopilot") return true;
    }
    return false;
}

// Exit statuses: 2 for a bad command line, 1 when the content, the window or the level does not
// start or a headless run ends unfinished, 0 otherwise. A lost level still counts as a completed
// run.
int RunLevelPlay(int argc, char** argv) {
    bool headless = false;
    bool autopilot = false;
    long long level = 0;
    long long seed = 1;
    long long frames = 0;
    long long armBooster = 0;
    long long shotsEvery = 0;
    std::string file, taps, dataDir, screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes the following argument as a whole decimal number and steps past it only on
        // success. For "12x" the parse stops at the x, and for an empty argument it never moves,
        // so both are refused.
        auto number = [&](long long& out) {
            if (!hasValue) return false;
            char* end = nullptr;
            out = std::strtoll(argv[i + 1], &end, 10);
            if (!end || *end != '\0' || end == argv[i + 1]) return false;
            ++i;
            return true;
        };
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--level") {
            if (!number(level) || level < 1) return Usage("--level needs a level number from 1");
        } else if (arg == "--seed") {
            if (!number(seed)) return Usage("--seed needs a number");
        } else if (arg == "--level-file" && hasValue) {
            file = argv[++i];
        } else if (arg == "--autopilot") {
            autopilot = true;
        } else if (arg == "--taps" && hasValue) {
            taps = argv[++i];
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--frames") {
            if (!number(frames) || frames < 0) return Usage("--frames needs a count from 0");
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (arg == "--shots-every") {
            if (!number(shotsEvery) || shotsEvery < 1) return Usage("--shots-every needs a number of seconds from 1");
        } else if (arg == "--arm-booster") {
            if (!number(armBooster) || armBooster < 1) return Usage("--arm-booster needs a goods id");
        } else {
            // Options that take text land here too when they are the last argument, because their
            // branches require a value.
            return Usage(("unknown or incomplete option '" + arg + "'").c_str());
        }
    }
    // The two sides are equal when both sources or neither are given: level 5 with a file is true
    // == true, no level and no file is false == false. Exactly one source gets past this line.
    if ((level > 0) == !file.empty()) return Usage("give either --level N or --level-file PATH");
    if (autopilot && (!headless || !taps.empty())) return Usage("--autopilot plays headless, without --taps");
    // A windowed run without --taps passes this check and is left to the person at the window,
    // while a headless one without the autopilot has to name its player.
    if (!autopilot && (headless || !taps.empty()) && taps != "largest")
        return Usage("--taps largest is the one scripted player");

    const engine::EngineOptions eo = PlayEngineOptions(dataDir, static_cast<std::uint32_t>(seed));
    GameComponents();
    engine::Engine engine(eo);
    RegisterScenes(engine);
    if (!StartContentForPlay(engine)) {
        std::fprintf(stderr, "chipfall: the game's content did not start\n");
        return 1;
    }
    if (!headless)
        return PlayLevelInWindow(engine, static_cast<std::int32_t>(level), file, frames, screenshot,
                                 static_cast<int>(shotsEvery), !taps.empty(), static_cast<int>(armBooster));
    // The level starts from the seed, whatever the start-up drew.
    engine::Random::Seed(static_cast<std::uint32_t>(seed));
    const LevelPlayResult r = PlayLevelHeadless(engine, static_cast<std::int32_t>(level), file, 900, autopilot);
    if (!r.error.empty()) {
        std::fprintf(stderr, "chipfall: %s\n", r.error.c_str());
        return 1;
    }
    const std::string what = file.empty() ? "level " + std::to_string(level) : file;
    std::printf("chipfall: %s %s, moves used %d of %d, score %d, %.1f s of game time\n", what.c_str(), r.outcome.c_str(),
                r.movesUsed, r.movesTotal, r.score, r.gameSeconds);
    if (autopilot)
        std::printf("chipfall: autopilot, specials made %d, final board %016llx\n", r.specialsMade,
                    static_cast<unsigned long long>(r.boardHash));
    return r.outcome == "unfinished" ? 1 : 0;
}

engine::EngineOptions PlayEngineOptions(const std::string& dataDir, std::uint32_t seed) {
    const std::string dir = ExecutableDir();
    engine::EngineOptions eo;
    eo.persistentPath = dataDir.empty() ? dir + "/PersistentData" : dataDir;
    eo.streamingPath = dir + "/StreamingAssets";
    eo.resourcesPath = dir + "/Resources";
    eo.memoryPrefs = true;  // a designer's run never touches the saved game
    eo.seed = seed;
    return eo;
}

// Positions are mixed in along with the contents, so the same chip on another cell feeds in
// different bytes. The value also depends on the order in which Slot::all is walked.
std::uint64_t BoardHash() {
    using namespace Vexmor::GameCore;
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::int64_t v) {
        // Feeds in all eight bytes, lowest first, so the result does not depend on the machine's
        // byte order; 258 enters as 2, 1 and six zeros.
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (const auto& [at, slot] : Slot::all) {
        mix(at.x);
        mix(at.y);
        const ISlotContent* chip = slot ? slot->chip() : nullptr;
        const IColored* colour = chip ? chip->colored() : nullptr;
        // A missing chip, colour or block is mixed in as -1, so each cell adds the same five
        // values and an empty cell still leaves its mark in the hash.
        mix(chip ? chip->elementId : -1);
        mix(colour ? static_cast<std::int64_t>(colour->color()) : -1);
        const ISlotContent* block = slot ? slot->block() : nullptr;
        mix(block ? block->elementId : -1);
    }
    return h;
}

bool StartContentForPlay(engine::Engine& engine) {
    auto* host = engine::Node::Create("boot")->AddComponent<BootHost>();
    auto handle = host->StartRoutine(Framework::Asset::AssetBundleManager::Inst()->Init());
    // The routine advances as the engine steps, so this loop drives frames until it finishes;
    // 20000 frames at 60 per second cap the wait at about 333 game seconds.
    for (int i = 0; i < 20000 && !handle.Done(); ++i) engine.Step(1.0 / 60.0);
    const bool done = handle.Done() && !handle.Failed();
    engine::Node::Destroy(host->GetNode());
    if (!done) return false;
    Framework::Asset::Res::Init();
    Table::Init();
    Framework::Storage::StorageManager::Inst()->Init();
    DataManager::Inst()->SetDefaultValue();
    return true;
}

LevelPlayResult PlayLevelHeadless(engine::Engine& engine, std::int32_t level, const std::string& levelFile,
                                  double maxSeconds, bool autopilot) {
    LevelPlayResult result;
    if (GameConfig* config = GameConfig::Inst()) {
        // Written on each run, so an autopilot run does not carry over into a later one played by
        // taps.
        config->autoPilot = autopilot;
        // Nobody reads a tutorial in a scripted run, and its overlay would hold the taps back.
        config->HideGuide = true;
    }
    result.error = EnterLevel(level, levelFile);
    // On this path the outcome stays empty and the counts stay zero, so error has to be checked
    // before the other fields.
    if (!result.error.empty()) return result;

    ScriptedPlayer player(autopilot);
    const double start = engine.Time();
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < maxFrames && player.outcome() == ScriptedPlayer::Outcome::Playing; ++frame) {
        // The player acts before the step, so its input belongs to the frame simulated next. The
        // loop ends at the first check that finds the outcome decided, or at the frame limit,
        // which is 54000 for 900 seconds.
        player.Step();
        engine.Step(1.0 / 60.0);
    }
    result.started = player.sessionStarted();
    result.outcome = ScriptedPlayer::OutcomeName(player.outcome());
    result.movesUsed = player.movesUsed();
    result.movesTotal = player.movesTotal();
    result.score = player.score();
    result.specialsMade = player.specialsMade();
    // Taken with no further frame after the loop, while the slots are still those the player
    // finished on.
    result.boardHash = BoardHash();
    result.gameSeconds = engine.Time() - start;
    return result;
}
