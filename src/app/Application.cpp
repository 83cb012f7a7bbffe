/*
 * Turns the command line into options, boots the engine with the first scene and runs it in a
 * window or headless. Parse fills ApplicationOptions; RunApplication registers components and
 * scenes, loads the first scene and then picks the run loop. The scripted actions (--buy, --open,
 * --click) are frame-end hooks that count frames until their screen has stood long enough, act
 * once and then mark themselves done with a counter of -1. Hooks capture the engine by reference
 * and their option text by value, so the engine must outlive them. When a window can't be opened,
 * the run falls back to headless.
 */
#include "app/Application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include <memory>

#include <fmt/format.h>

#include "app/GameComponents.h"
#include "app/SceneName.h"
#include "app/Scenes.h"
#include "assets/Res.h"
#include "data/LoginManager.h"
#include "data/Purchaser.h"
#include "sdk/AdNetwork.h"
#include "sdk/Store.h"
#include "tables/TableStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/MixerAudio.h"
#include "engine/Window.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "screens/UITutorialPanel.h"
#include "ui/UIManager.h"

namespace {

std::string ExecutableDir() {
    // The error_code overload reports a failed read through ec instead of throwing; the current
    // directory then stands in for the executable's folder.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

}  // namespace

std::function<void()> NumberedScreenshots(engine::Engine& engine, engine::Window& window, const std::string& screenshot,
                                          int every) {
    // An empty function means no numbered shots; the caller passes it on to Window::Run as it is.
    if (every <= 0 || screenshot.empty()) return {};
    std::string stem = screenshot;
    // The length test keeps a file named just ".png" from being cut to an empty stem.
    if (stem.size() > 4 && stem.ends_with(".png")) stem.resize(stem.size() - 4);
    // The deadline and the counter are shared pointers because copies of a std::function copy its
    // captures: all copies then advance the same state. The engine and window are held by
    // reference and must outlive the hook.
    auto next = std::make_shared<double>(every);
    auto count = std::make_shared<int>(0);
    return [&engine, &window, stem, next, count, every] {
        // The deadline moves on from its old value, not from the current time, so a late frame
        // does not shift later shots. With every = 5 the shots fall at the first calls at or after
        // 5, 10 and 15 seconds; after a stall of 12 seconds, two calls in a row each take one.
        if (engine.RealTime() < *next) return;
        *next += every;
        // The counter is raised before use, so numbering starts at 001, and it advances even when
        // the save fails. Three digits are a minimum width: shot 1000 is written as -1000.
        const std::string path = fmt::format("{}-{:03}.png", stem, ++*count);
        std::string error;
        if (!window.SaveScreenshot(path, error)) std::printf("chipfall: no screenshot %s (%s)\n", path.c_str(), error.c_str());
    };
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: chipfall [--headless] [--frames N] [--seed S] [--data DIR] [--screenshot FILE [--shots-every S]]\n"
                 "                [--open PANEL] [--click PATH] [--store OUTCOME] [--ad OUTCOME] [--buy PRODUCT]\n"
                 "       chipfall (--level N | --level-file PATH) [--taps largest] [--frames N] [--seed S]\n"
                 "                [--screenshot FILE [--shots-every S]] [--arm-booster GOODS]\n"
                 "       chipfall --headless (--level N | --level-file PATH) (--taps largest | --autopilot)\n"
                 "                [--seed S] [--data DIR]\n"
                 "       chipfall --headless --play N --taps largest [--seed S] [--data DIR]\n"
                 "  --headless         run without a window, stepping 1/60 s frames as fast as possible\n"
                 "                     (the game also runs headless when no window can be opened)\n"
                 "  --frames N         stop after N frames (headless), or N/60 s of real time (window)\n"
                 "  --seed S           seed of the game's random source\n"
                 "  --data DIR         folder for the saved game (default: PersistentData beside the executable)\n"
                 "  --screenshot FILE  with a window: save the last frame drawn as a PNG when the run ends\n"
                 "  --shots-every S    with --screenshot FILE.png: also save FILE-001.png, FILE-002.png, ...\n"
                 "                     every S seconds of real time\n"
                 "  --open PANEL[:A,A] open the panel template over the home or level screen once it stands,\n"
                 "                     with what follows the colon as its arguments (whole numbers,\n"
                 "                     true or false, or text)\n"
                 "  --click PATH       press the button at PATH (an open panel's name, then the path in it,\n"
                 "                     e.g. UIHome/Scroll View/Viewport/Content/page1/UIHome2/TopLeft/CheastLevel)\n"
                 "                     two seconds after the home or level screen stands\n"
                 "  --store OUTCOME    the stand-in store's answer to purchases: bought (default), cancelled,\n"
                 "                     failed, pending (held until the next start) or killed (the game ends\n"
                 "                     after crediting, before the store hears; the next start completes it)\n"
                 "  --ad OUTCOME       the stand-in ad network's rewarded video: shown (default), skipped,\n"
                 "                     failed (to show) or none (no video)\n"
                 "  --buy PRODUCT      buy the store product (gold1..gold12) once the home screen stands\n"
                 "  --level N          open level N (in the window, or played by --taps when headless);\n"
                 "                     the saved game is not touched\n"
                 "  --level-file PATH  the same with a level file from disk\n"
                 "  --arm-booster GOODS with a window: arm that in-level booster (goods id, given one if the\n"
                 "                     player has none) once the board waits for a move\n"
                 "  --play N           play N levels in a row from the saved game, through the home scene, saving\n"
                 "                     progress as a player would (headless)\n"
                 "  --taps largest     tap the largest group each move and print the outcome (headless: as fast\n"
                 "                     as possible; with a window: in real time, ending 2 s after the outcome)\n"
                 "  --autopilot        headless: the game plays itself, one move every 1.5 s of game time chosen by its\n"
                 "                     best-move finder, and prints the outcome, specials made and a hash of the\n"
                 "                     final board\n"
                 "  --help, -h         print this and exit\n");
}

// Looks at each word after the program name, whatever its position, so "--data -h" counts as a
// request for help too.
bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") return true;
    return false;
}

std::shared_ptr<engine::Sprite> LoadWindowSprite(const std::string& path) {
    using Framework::Asset::Res;
    // Returns null until the resource cache is up, and also when the cache has no such sprite.
    if (!Res::Inited()) return nullptr;
    const engine::Sprite* sprite = Res::LoadResource<engine::Sprite>(path, true);
    if (!sprite) return nullptr;
    // The window gets a Sprite of its own, owned by the shared pointer, instead of the raw pointer
    // that came from the cache. The scale is not a constructor argument and has to be carried over
    // separately.
    auto copy = std::make_shared<engine::Sprite>(path, sprite->Width(), sprite->Height(), sprite->Bytes());
    copy->SetPixelsPerUnit(sprite->PixelsPerUnit());
    return copy;
}

namespace {

void RunHeadless(engine::Engine& engine, const ApplicationOptions& options) {
    const int frames = options.frames;
    // The temporary string behind c_str() lives until the end of the whole printf statement, so
    // the pointer is valid during the call.
    std::printf("chipfall: headless, seed %u, %s\n", options.seed,
                frames > 0 ? (std::to_string(frames) + " frames").c_str() : "until quit");
    // Without a frame count the loop ends only on a quit request. Each step is 1/60 s of game
    // time, however long it really takes.
    if (frames > 0)
        engine.RunFrames(frames);
    else
        while (!engine.QuitRequested()) engine.Step(1.0 / 60.0);
}

// The stand-in store and ad network as the command line asks, and the purchase of --buy.
bool ScriptStandIns(engine::Engine& engine, const ApplicationOptions& options) {
    if (!options.storeOutcome.empty()) {
        if (!sdk::store::Store::ScriptPurchase(options.storeOutcome)) {
            std::fprintf(stderr, "chipfall: --store: unknown outcome '%s'\n", options.storeOutcome.c_str());
            return false;
        }
        // _Exit runs no destructors or exit handlers, which is how the abrupt end is imitated. It
        // need not write out buffered output either, hence the explicit flush before it.
        sdk::store::Store::Scripted().kill = [] {
            std::printf("chipfall: killed after crediting, before the store heard\n");
            std::fflush(stdout);
            std::_Exit(0);
        };
    }
    if (!options.adOutcome.empty() && !sdk::ads::AdNetwork::ScriptShow(options.adOutcome)) {
        std::fprintf(stderr, "chipfall: --ad: unknown outcome '%s'\n", options.adOutcome.c_str());
        return false;
    }
    if (options.buy.empty()) return true;
    auto frames = std::make_shared<int>(0);
    engine.AddHook(engine::FramePhase::FrameEnd, [&engine, frames, product = options.buy] {
        // The order of the tests matters: the counter rises only on frames in the home scene, and
        // the 60th such frame goes on to buy. Leaving the scene pauses the count without resetting
        // it.
        if (*frames < 0 || engine.ActiveSceneName() != SceneName::HomeScene || ++*frames < 60) return;
        *frames = -1;
        // The first row with the wanted StoreId is bought and the search ends; null entries are
        // skipped. Since the counter is already -1, an unknown product is reported once and not
        // tried again.
        for (const auto& row : Framework::Tables::TableStore::GetAll())
            if (row && row->StoreId == product) {
                std::printf("chipfall: buying %s\n", product.c_str());
                Purchaser::Inst()->Purchase(*row);
                return;
            }
        std::printf("chipfall: --buy: no store row %s\n", product.c_str());
    });
    return true;
}

// Accepts the text only if strtoll consumed all of it: "12" passes, "12x" fails because the end
// pointer stops at the x, and an empty string fails because the end pointer never moved. A leading
// sign is allowed, so callers check the range themselves.
bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

// Reads the words left to right and gives up at the first one it can't use, printing the usage to
// stderr and returning nullopt. When an option is repeated, the last value wins.
std::optional<ApplicationOptions> ApplicationOptions::Parse(int argc, char** argv) {
    ApplicationOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Steps past the value only when it parsed as a number. Otherwise the condition that
        // called it fails and the word falls through to the error branch at the end of the chain.
        auto next = [&](long long& value) {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], value)) return false;
            ++i;
            return true;
        };
        long long value = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" && next(value) && value >= 0) {
            o.frames = static_cast<int>(value);
        } else if (arg == "--seed" && next(value)) {
            // The cast wraps modulo 2^32, so a seed of -1 becomes 4294967295.
            o.seed = static_cast<uint32_t>(value);
        } else if (arg == "--data" && i + 1 < argc) {
            // Text options take the next word as it stands, even one that begins with dashes:
            // "--data --headless" names a folder and does not switch to headless.
            o.dataDir = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (arg == "--shots-every" && next(value) && value >= 1) {
            o.shotsEvery = static_cast<int>(value);
        } else if (arg == "--open" && i + 1 < argc) {
            o.openPanel = argv[++i];
        } else if (arg == "--click" && i + 1 < argc) {
            o.clickPath = argv[++i];
        } else if (arg == "--store" && i + 1 < argc) {
            o.storeOutcome = argv[++i];
        } else if (arg == "--ad" && i + 1 < argc) {
            o.adOutcome = argv[++i];
        } else if (arg == "--buy" && i + 1 < argc) {
            o.buy = argv[++i];
        } else {
            std::fprintf(stderr, "chipfall: unknown or incomplete option '%s'\n", argv[i]);
            PrintUsage(stderr);
            return std::nullopt;
        }
    }
    return o;
}

int RunApplication(const ApplicationOptions& options) {
    const std::string dir = ExecutableDir();
    engine::EngineOptions eo;
    eo.persistentPath = options.dataDir.empty() ? dir + "/PersistentData" : options.dataDir;
    eo.streamingPath = dir + "/StreamingAssets";
    eo.resourcesPath = dir + "/Resources";
    eo.seed = options.seed;

    // The component types go in before the first scene loads, since templates refer to them by
    // name.
    GameComponents();
    engine::Engine engine(eo);
    RegisterScenes(engine);
    // Runs before the scene loads, so the scripted outcomes are in place before game code can
    // reach the store or the ad network.
    if (!ScriptStandIns(engine, options)) return 2;
    engine.LoadScene(kFirstScene);
    if (!options.openPanel.empty()) {
        // One second after the first scene with panels (the home screen, or the level screen with
        // --level) stands, so its entry has settled.
        auto homeFrames = std::make_shared<int>(0);
        engine.AddHook(engine::FramePhase::FrameEnd, [&engine, homeFrames, path = options.openPanel] {
            UIManager* ui = UIManager::Inst();
            const std::string& scene = engine.ActiveSceneName();
            if (*homeFrames < 0 || (scene != SceneName::HomeScene && scene != SceneName::MatchScene) || !ui) return;
            // Frames with an empty UIList don't count, so the wait starts once a panel is up.
            if (ui->UIList.empty() || ++*homeFrames < 60) return;
            *homeFrames = -1;
            // "PANEL:201,201" opens PANEL with the arguments 201 and 201; "true"/"false" are flags and
            // anything else is text.
            const size_t colon = path.find(':');
            UIArgs args;
            if (colon != std::string::npos) {
                std::string list = path.substr(colon + 1);
                // The bound includes list.size() so that the piece after the last comma is read
                // too. For "201,201" the commas are taken at 3 and then at the end, 7; the
                // position becomes 8 and the loop stops. "PANEL:" with nothing after the colon
                // gives one empty text argument.
                for (size_t at = 0; at <= list.size();) {
                    // Without a further comma, find returns npos; the minimum turns that into the
                    // end of the list.
                    const size_t comma = std::min(list.find(',', at), list.size());
                    const std::string item = list.substr(at, comma - at);
                    size_t used = 0;
                    int number = 0;
                    // stoi throws both for text that is no number and for one too large for an
                    // int; either way the item is kept as text.
                    try {
                        number = std::stoi(item, &used);
                    } catch (const std::exception&) {
                        used = 0;
                    }
                    // The item is a number only if stoi used all of it: "12px" uses 2 of 4
                    // characters and stays text. The empty test is needed because an empty item
                    // has 0 used of 0 and would otherwise pass as the number 0.
                    if (!item.empty() && used == item.size())
                        args.emplace_back(number);
                    else if (item == "true" || item == "false")
                        args.emplace_back(item == "true");
                    else
                        args.emplace_back(item);
                    at = comma + 1;
                }
            }
            // Without a colon, substr takes the whole string, as npos reaches to its end.
            const std::string panel = path.substr(0, colon);
            if (!ui->ShowUI(panel, false, args)) std::printf("chipfall: the panel %s did not open\n", panel.c_str());
        });
    }

    if (!options.clickPath.empty()) {
        auto homeFrames = std::make_shared<int>(0);
        engine.AddHook(engine::FramePhase::FrameEnd, [&engine, homeFrames, path = options.clickPath] {
            UIManager* ui = UIManager::Inst();
            const std::string& scene = engine.ActiveSceneName();
            if (*homeFrames < 0 || (scene != SceneName::HomeScene && scene != SceneName::MatchScene) || !ui) return;
            // Counts under the same conditions as the --open hook but to 120 instead of 60, so a
            // click can aim at a panel opened by the same command line.
            if (ui->UIList.empty() || ++*homeFrames < 120) return;
            *homeFrames = -1;
            engine::Node* node = UITutorialPanel::FindTarget(path);
            // A missing node and a node without a Button end in the same message, and there is no
            // second try.
            auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
            if (button)
                button->Invoke();
            else
                std::printf("chipfall: --click: no button at %s\n", path.c_str());
        });
    }

    if (options.headless) {
        RunHeadless(engine, options);
    } else {
        std::string error;
        auto window = engine::Window::Open({}, error);
        if (!window) {
            std::printf("chipfall: no window (%s); running headless%s\n", error.c_str(),
                        options.screenshot.empty() ? "" : ", so no screenshot");
            // Flushed now because a headless run may go on for long, or end abruptly, before the
            // buffer would be written.
            std::fflush(stdout);
            RunHeadless(engine, options);
        } else {
            // Sound comes with the window; a headless run keeps the headless output.
            engine::UseDeviceAudio(engine::AudioPlayer::Current());
            window->SetSpriteLoader(LoadWindowSprite);
            const auto beforeStep = NumberedScreenshots(engine, *window, options.screenshot, options.shotsEvery);
            // Converts frames to seconds of real time: 90 frames give 1.5 s. Without a frame count
            // 0 is passed.
            window->Run(engine, options.frames > 0 ? options.frames / 60.0 : 0, beforeStep);
            if (!options.screenshot.empty()) {
                // Taken after Run has returned but while the window object still exists.
                if (window->SaveScreenshot(options.screenshot, error))
                    std::printf("chipfall: screenshot saved to %s\n", options.screenshot.c_str());
                else
                    std::printf("chipfall: no screenshot (%s)\n", error.c_str());
            }
        }
    }
    if (LoginManager::Exists())
        for (const auto& [label, seconds] : LoginManager::Inst()->InitStepCostTime())
            std::printf("chipfall: step \"%s\" %s\n", label.c_str(), seconds.c_str());
    std::printf("chipfall: stopped after %llu frames, %.2f s of game time, scene \"%s\"\n",
                static_cast<unsigned long long>(engine.FrameCount()), engine.Time(),
                engine.ActiveSceneName().c_str());
    // A product, button, panel or screenshot that failed was only reported above and does not
    // change the exit code.
    return 0;
}
