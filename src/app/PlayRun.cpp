/*
 * Plays a number of levels in a row through the real game screens, without a window, using the
 * scripted player. RunPlayRun loads the first scene and steps the engine itself: its waits are
 * StepUntil calls with a condition such as AtHome or InLevel and a frame limit, so a stuck screen
 * ends the run with a message instead of hanging it. A round goes from home into a level, plays
 * it, waits for the session to close and asks for the home scene again. A failure in a round is
 * kept in one string, which ends the loop and decides the exit status.
 */
#include "app/PlayRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameComponents.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "home/MLifeManager.h"
#include "home/UIHome.h"
#include "home/UIHome2.h"
#include "level/SessionInfo.h"
#include "screens/GameStartPanel.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Game seconds the start-up, a scene change or a level may take before the run calls it stuck.
constexpr int kStartUpFrames = 60 * 120;
constexpr int kSceneFrames = 60 * 30;
// At 60 frames per second this allows a level 54000 frames.
constexpr double kLevelSeconds = 900;

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "chipfall: %s\n", problem.c_str());
    std::fprintf(stderr,
                 "usage: chipfall --headless --play N --taps largest [--seed S] [--data DIR]\n"
                 "  starts the game, then plays N levels in a row from the home screen with scripted taps on the\n"
                 "  largest group, saving progress as a player's game does\n");
    return 2;
}

// Accepts only a whole decimal number: "7" passes, "7a" and an empty text do not. The output may
// be changed even when the result is false.
bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Tests the condition before each step and once more after the last one, so a condition met by the
// final frame still counts and one that already holds costs no frame. A condition that is never
// true turns this into a plain wait of maxFrames.
bool StepUntil(engine::Engine& engine, int maxFrames, const std::function<bool()>& done) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine.Step(kFrame);
    }
    return done();
}

// SceneLoadManager closes this panel as the last act of a scene change, so while it is present the
// new scene is not taken as ready.
bool SceneCoverShown() {
    UIManager* ui = UIManager::Inst();
    return ui && ui->GetUI(UIModuleEnum::UISceneLoading);
}

// On the home screen once its entry (the stars and goods flying in) is over.
bool AtHome(engine::Engine& engine) {
    if (engine.ActiveSceneName() != SceneName::HomeScene || SceneCoverShown()) return false;
    UIManager* ui = UIManager::Inst();
    auto* home = ui ? dynamic_cast<UIHome*>(ui->GetUI(UIHome::kPath)) : nullptr;
    return home && home->EntrySettled();
}

bool InLevel() {
    SessionInfo* session = SessionInfo::current();
    return session && session->isPlaying() && !SceneCoverShown();
}

int PlayerLevel() {
    auto* storage = Framework::Storage::StorageManager::Inst();
    return storage->Inited() ? DataManager::Inst()->userInfo()->Level() : 0;
}

// The player leaves the game: it goes to the background (the profile is saved) and quits.
void LeaveGame(engine::Engine& engine) {
    engine.SetApplicationPaused(true);
    engine.Quit();
}

// Pressing play gives StartFromHome no result to look at, so the presence of this panel is how it
// learns that lives are missing.
bool LivesPanelShown() {
    UIManager* ui = UIManager::Inst();
    return ui && ui->GetUI(GameStartPanel::kLifePanelPath);
}

// Home page start button, then the play button of the start panel it opens. Without lives the lives
// panel opens instead: the player closes it once the clock has ticked (lives that came back while the
// game was closed return on the first tick) and presses play again. Empty when the level started,
// else why not.
std::string StartFromHome(engine::Engine& engine) {
    switch (UIHome2::OnStartGame()) {
        case UIHome2::StartResult::NoMoreLevels: return "no more levels";
        case UIHome2::StartResult::NoPanel: return "the level start panel did not open";
        case UIHome2::StartResult::StartPanel: break;
    }
    UIManager* ui = UIManager::Inst();
    auto* panel = ui ? dynamic_cast<GameStartPanel*>(ui->GetUI(GameStartPanel::kPath)) : nullptr;
    if (!panel) return "the level start panel did not open";
    panel->PlayGameClick();
    if (!LivesPanelShown()) return {};
    // The reference is tested again after the waits, since the panel may be closed or removed in
    // the frames between.
    engine::Ref<GameStartPanel> start(panel);
    // 70 frames are about 1.17 game seconds, enough for a clock that ticks once a second to tick.
    StepUntil(engine, 70, [] { return false; });
    ui->CloseUI(GameStartPanel::kLifePanelPath, nullptr, true);
    StepUntil(engine, 2, [] { return false; });
    if (!start || !start->IsActive()) return "the level start panel did not come back";
    start->PlayGameClick();
    if (!LivesPanelShown()) return {};
    const int wait = MLifeManager::Exists() ? MLifeManager::Inst()->RemainRecoverSecond : 0;
    return "no lives left (the next one in " + std::to_string(wait) + " s)";
}

}  // namespace

bool IsPlayRunCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--play") return true;
    return false;
}

int RunPlayRun(int argc, char** argv) {
    bool headless = false;
    long long count = 0;
    long long seed = 1;
    std::string taps, dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long value = 0;
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--play" && hasValue && ParseNumber(argv[i + 1], value) && value >= 1) {
            count = value;
            ++i;
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], value)) {
            seed = value;
            ++i;
        } else if (arg == "--taps" && hasValue) {
            taps = argv[++i];
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
        } else {
            // A bad value, such as --play 0, also ends up here, because the branch conditions
            // include the parse and the range.
            return Usage("unknown or incomplete option '" + arg + "'");
        }
    }
    if (!headless) return Usage("a scripted run is headless only: add --headless");
    if (count < 1) return Usage("--play needs a number of levels from 1");
    if (taps != "largest") return Usage("--taps largest is the one scripted player");

    const std::string dir = ExecutableDir();
    engine::EngineOptions eo;
    eo.persistentPath = dataDir.empty() ? dir + "/PersistentData" : dataDir;
    eo.streamingPath = dir + "/StreamingAssets";
    eo.resourcesPath = dir + "/Resources";
    eo.seed = static_cast<uint32_t>(seed);
    GameComponents();
    engine::Engine engine(eo);
    RegisterScenes(engine);
    // The scripted player taps no tutorial step.
    if (GameConfig* config = GameConfig::Inst()) config->HideGuide = true;
    engine.LoadScene(kFirstScene);
    std::printf("chipfall: scripted run of %lld levels, seed %lld, data %s\n", count, seed, eo.persistentPath.c_str());
    // Standard output may be held back when it goes to a pipe or a file, so progress lines are
    // flushed as they are printed.
    std::fflush(stdout);

    // A new player lands in level 1, anyone else at home.
    if (!StepUntil(engine, kStartUpFrames, [&] { return AtHome(engine) || InLevel(); })) {
        std::fprintf(stderr, "chipfall: the start-up reached neither the home screen nor a level (scene \"%s\")\n",
                     engine.ActiveSceneName().c_str());
        return 1;
    }
    const int firstLevel = PlayerLevel();
    std::printf("chipfall: start-up done at level %d, scene \"%s\"\n", firstLevel, engine.ActiveSceneName().c_str());
    std::fflush(stdout);

    int played = 0, won = 0, lost = 0;
    std::string stop;
    for (long long n = 0; n < count; ++n) {
        // A new player's first round is already inside the level, so the way through the home
        // screen is skipped for it.
        if (!InLevel()) {
            if (!StepUntil(engine, kSceneFrames, [&] { return AtHome(engine); })) {
                stop = "the home screen did not come back";
                break;
            }
            stop = StartFromHome(engine);
            if (!stop.empty()) break;
            if (!StepUntil(engine, kSceneFrames, InLevel)) {
                stop = "the level did not start";
                break;
            }
        }
        // Read before play, so the report names the level attempted even if a win moves the
        // profile on.
        const int level = PlayerLevel();
        ScriptedPlayer player;
        const double start = engine.Time();
        for (int f = 0; f < kLevelSeconds * 60 && player.outcome() == ScriptedPlayer::Outcome::Playing; ++f) {
            player.Step();
            engine.Step(kFrame);
        }
        // An attempt that hits the frame limit is counted here too, so played can be one more than
        // won and lost together.
        ++played;
        if (player.outcome() == ScriptedPlayer::Outcome::Won) ++won;
        if (player.outcome() == ScriptedPlayer::Outcome::Lost) ++lost;
        std::printf("chipfall: level %d %s, moves used %d of %d, score %d, %.1f s of game time\n", level,
                    ScriptedPlayer::OutcomeName(player.outcome()), player.movesUsed(), player.movesTotal(),
                    player.score(), engine.Time() - start);
        std::fflush(stdout);
        if (player.outcome() == ScriptedPlayer::Outcome::Playing) {
            stop = "level " + std::to_string(level) + " did not end";
            break;
        }
        // The session ends itself after its end panel; both ways back lead home.
        if (!StepUntil(engine, kSceneFrames, [] {
                // The session counts as closed when it is gone, or when it has stopped playing and
                // also dropped its rule; having stopped playing is not enough by itself.
                SessionInfo* s = SessionInfo::current();
                return !s || (!s->isPlaying() && !s->rule);
            })) {
            stop = "level " + std::to_string(level) + " did not close";
            break;
        }
        // This only starts the change; the next round, or the check after the loop, waits for it
        // to finish.
        if (SceneLoadManager* scenes = SceneLoadManager::Inst()) scenes->LoadScene(SceneName::HomeScene);
    }
    // After the last level the home screen is awaited as well, so the game is not left in the
    // middle of a scene change.
    if (stop.empty() && !StepUntil(engine, kSceneFrames, [&] { return AtHome(engine); }))
        stop = "the home screen did not come back";
    LeaveGame(engine);
    std::printf("chipfall: played %d of %lld levels: %d won, %d lost; level %d -> %d%s%s\n", played, count, won, lost,
                firstLevel, PlayerLevel(), stop.empty() ? "" : "; stopped: ", stop.c_str());
    // Running out of levels is a normal end and gives 0, like a full run; any other stop gives 1.
    return stop.empty() || stop == "no more levels" ? 0 : 1;
}
