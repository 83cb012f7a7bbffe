#include <gtest/gtest.h>

#ifdef CHIPFALL_HAVE_WINDOW

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/PlayFixture.h"
#include "app/ScriptedPlayer.h"
#include "app/Scenes.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "core/GameConfig.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "level/LevelsManager.h"
#include "level/SessionInfo.h"
#include "screens/GameFailPanel.h"
#include "screens/GameStartPanel.h"
#include "screens/GameWinPanel.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

namespace {

using engine::Vec2;
using engine::Window;
using Vexmor::GameCore::ControlAssistant;
using Vexmor::GameCore::Slot;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb PixelAt(const Window::Picture& p, int x, int y) {
    x = std::clamp(x, 0, p.width - 1);
    y = std::clamp(y, 0, p.height - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
}

bool OneColour(const Window::Picture& p) {
    for (size_t i = 4; i + 3 < p.rgba.size(); i += 4)
        if (!std::equal(p.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                        p.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3), p.rgba.begin()))
            return false;
    return true;
}

// Where the screenshots for the docs go, when the environment names a folder.
std::string ShotsDir() {
    const char* dir = std::getenv("CHIPFALL_SHOTS_DIR");
    return dir && *dir ? dir : "";
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        SDL_setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            SDL_setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The game's real window on SDL's offscreen video (no display needed), fed mouse events through SDL's
// own queue and stepped one 1/60 s frame at a time, so clicks land on exact frames.
class WindowDriver {
public:
    // Empty when the window opened, else why not.
    std::string Open() {
        std::string error;
        engine::WindowOptions options;
        options.displayShare = 0.5f;  // a small window draws quickly
        window_ = Window::Open(options, error);
        if (!window_) return error;
        window_->SetSpriteLoader(LoadWindowSprite);
        return {};
    }
    void Close() { window_.reset(); }

    // One frame; check, when given, runs on the frame drawn.
    void Frame(engine::Engine& engine, const std::function<void(const Window::Picture&)>& check = {}) {
        if (!check) {
            window_->Step(engine, 1.0 / 60.0);
            return;
        }
        drawn_.rgba.clear();
        window_->Step(engine, 1.0 / 60.0, {}, &drawn_);
        ASSERT_FALSE(drawn_.rgba.empty()) << "the frame drawn was read back";
        check(drawn_);
    }
    Window::Picture Shot() {
        Window::Picture picture;
        std::string error;
        EXPECT_TRUE(window_->Capture(picture, error)) << error;
        return picture;
    }
    // Writes the current frame beside the tests, for a person to look at.
    void Keep(const std::string& name) {
        const std::string dir = std::string(CHIPFALL_BINARY_DIR) + "/window-shots";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(window_->SaveScreenshot(dir + "/" + name + ".png", error)) << error;
        if (const std::string shots = ShotsDir(); !shots.empty()) {
            std::filesystem::create_directories(shots);
            EXPECT_TRUE(window_->SaveScreenshot(shots + "/" + name + ".png", error)) << error;
        }
    }

    Vec2 ToWindow(Vec2 screen) const { return window_->ScreenToWindow(screen); }
    Rgb PixelAtScreen(const Window::Picture& p, Vec2 screen) const {
        const Vec2 at = ToWindow(screen);
        return PixelAt(p, static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Mouse events as SDL queues them; the next frame reads them all.
    static void Push(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A quick click: press and release queued for one frame.
    void Click(Vec2 screen) {
        Push(SDL_MOUSEBUTTONDOWN, ToWindow(screen));
        Push(SDL_MOUSEBUTTONUP, ToWindow(screen));
    }
    // Press, move away and release, all in one frame.
    void Drag(Vec2 from, Vec2 to) {
        Push(SDL_MOUSEBUTTONDOWN, ToWindow(from));
        Push(SDL_MOUSEMOTION, ToWindow(to));
        Push(SDL_MOUSEBUTTONUP, ToWindow(to));
    }

private:
    // Offscreen video, drawn by the software renderer straight into the window's own pixels (its GL
    // path would load the system's GL libraries, which do not free all they take).
    ScopedEnv driver_{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv renderer_{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv framebuffer_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    std::unique_ptr<Window> window_;
    Window::Picture drawn_;  // kept, so each frame reuses its pixels
};

MatchClickRule* Rule() {
    SessionInfo* session = SessionInfo::current();
    return session ? dynamic_cast<MatchClickRule*>(session->rule.Get()) : nullptr;
}

// The level waits for a move and the board takes input.
bool WaitsForAMove() {
    MatchClickRule* rule = Rule();
    ControlAssistant* control = ControlAssistant::main();
    return rule && SessionInfo::current()->isPlaying() && rule->GetMode() == PlayingMode::Wait && !rule->matching &&
           rule->RemainMoves > 0 && control && control->IsControl();
}

Vec2 ScreenOf(const Slot* slot) {
    return ControlAssistant::main()->controlCamera->WorldToScreenPoint(slot->GetNode()->Position());
}

// The centre of a UI node's rect on the screen.
Vec2 ScreenOf(engine::Node* node) {
    const auto corners = engine::ui::Rect::Of(*node).WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The colour in the middle of a chip's picture, as its icon is tinted.
Rgb ChipColour(const Slot* slot) {
    auto* chip = slot->chip();
    engine::Node* icon = chip ? chip->IconRenderer.Get() : nullptr;
    auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return {-1000, -1000, -1000};
    auto sprite = LoadWindowSprite(renderer->sprite);
    if (!sprite) return {-1000, -1000, -1000};
    const std::string& bytes = sprite->Bytes();
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!s) return {-1000, -1000, -1000};
    const auto* p = static_cast<const unsigned char*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4;
    const auto& c = renderer->color;
    const Rgb rgb{static_cast<int>(p[0] * c.r), static_cast<int>(p[1] * c.g), static_cast<int>(p[2] * c.b)};
    SDL_FreeSurface(s);
    return rgb;
}

// The picture's pixel at (u, v) of its size, v from the top.
Rgb SpritePixel(const std::string& path, float u, float v) {
    auto sprite = LoadWindowSprite(path);
    if (!sprite) return {-1000, -1000, -1000};
    const std::string& bytes = sprite->Bytes();
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!s) return {-1000, -1000, -1000};
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(s->w)), 0, s->w - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(s->h)), 0, s->h - 1);
    const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
    const Rgb rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return rgb;
}

// The screen point at (u, v) of a UI node's rect, v from the top.
Vec2 ScreenAt(engine::Node* node, float u, float v) {
    const auto corners = engine::ui::Rect::Of(*node).WorldCorners();
    return {corners[0].x + u * (corners[2].x - corners[0].x), corners[2].y - v * (corners[2].y - corners[0].y)};
}

// The board's cells on the screen: the rows' top edge and the columns' side edges.
struct BoardEdges {
    float left = 1e9f, right = -1e9f, top = -1e9f, pitch = 0;
};

BoardEdges EdgesOnScreen() {
    BoardEdges e;
    float lowest = 1e9f;
    int rows = 0;
    for (const auto& [at, slot] : Slot::all) {
        const Vec2 p = ScreenOf(slot);
        e.left = std::min(e.left, p.x), e.right = std::max(e.right, p.x);
        e.top = std::max(e.top, p.y), lowest = std::min(lowest, p.y);
        rows = std::max(rows, at.y + 1);
    }
    e.pitch = rows > 1 ? (e.top - lowest) / static_cast<float>(rows - 1) : 0;
    e.left -= e.pitch / 2, e.right += e.pitch / 2, e.top += e.pitch / 2;
    return e;
}

// The first pixel in the band of two rows above the board that shows one of the chips' colours.
std::string ChipAboveTheBoard(const WindowDriver& driver, const Window::Picture& picture, const BoardEdges& board,
                              const std::vector<Rgb>& chips) {
    const Vec2 from = driver.ToWindow({board.left, board.top + 2 * board.pitch});
    const Vec2 to = driver.ToWindow({board.right, board.top + 2});
    // A chip is a disc most of a cell wide; the sparks of a burst, smaller, may fly over the edge.
    const int chipRun = std::max(2, static_cast<int>((to.x - from.x) * board.pitch / (board.right - board.left) / 2));
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        int run = 0;
        const Rgb* last = nullptr;
        for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
            const Rgb seen = PixelAt(picture, x, y);
            const Rgb* match = nullptr;
            for (const Rgb& chip : chips)
                if (seen.Distance(chip) < 40) match = &chip;
            run = match && match == last ? run + 1 : (match ? 1 : 0);
            last = match;
            if (run >= chipRun)
                return "chip colour " + ::testing::PrintToString(seen) + " at window (" + std::to_string(x) + ", " +
                       std::to_string(y) + "), the board's top at " + std::to_string(to.y - 2);
        }
    }
    return {};
}

// The shipped game from its first scene, without a server, in the window.
class WindowPlayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::EngineOptions o = Options();
        o.streamingPath = std::string(CHIPFALL_BINARY_DIR) + "/StreamingAssets";
        StartEngine(o);
        RegisterScenes(GetEngine());
        GameConfig::Inst()->Tervane_Gateway = "http://127.0.0.1:1/qzr/";
        GameConfig::Inst()->Local_Gateway = "http://127.0.0.1:1/qzr/";
        // These runs look at the bare board and click it; level 1's tutorial overlay would cover it.
        GameConfig::Inst()->HideGuide = true;
        const std::string error = driver_.Open();
        if (!error.empty()) GTEST_SKIP() << "no window on SDL's offscreen video: " << error;
    }
    void TearDown() override {
        driver_.Close();
        EngineTest::TearDown();
    }

    // Steps until done, checking each frame drawn when a check is given; false when maxFrames passed.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames,
                     const std::function<void(const Window::Picture&)>& check = {}) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver_.Frame(GetEngine(), check);
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return done();
    }

    // A new player's start-up, splash first, to level 1 waiting for its first move.
    void StartUpToLevelOne() {
        GetEngine().LoadScene("InitScene");
        int splashFrames = 0;
        for (int i = 0; i < 60 * 60 && !WaitsForAMove(); ++i) {
            driver_.Frame(GetEngine());
            UIManager* ui = UIManager::Inst();
            engine::Node* splash = ui ? ui->StartGameImage.Get() : nullptr;
            if (!splash || !splash->ActiveInHierarchy()) continue;
            if (splashFrames++ == 0) driver_.Keep("splash");
            if (splashFrames % 10 == 1) {
                EXPECT_FALSE(OneColour(driver_.Shot())) << "a splash frame of one colour";
            }
        }
        ASSERT_TRUE(WaitsForAMove()) << "scene " << GetEngine().ActiveSceneName();
        EXPECT_GT(splashFrames, 0) << "the splash was drawn";
        // The board takes input 0.2 s after control is allowed.
        for (int i = 0; i < 15; ++i) driver_.Frame(GetEngine());
    }

    WindowDriver driver_;
};

TEST_F(WindowPlayTest, TheSplashThenLevelOneWhoseCellsAreWhereTheCameraSaysAndQuickClicksAreTaps) {
    ASSERT_NO_FATAL_FAILURE(StartUpToLevelOne());
    EXPECT_EQ(GetEngine().ActiveSceneName(), "Game");

    const Window::Picture start = driver_.Shot();
    driver_.Keep("level-1");
    EXPECT_FALSE(OneColour(start));
    ASSERT_FALSE(Slot::all.Empty());
    int checked = 0;
    for (const auto& [at, slot] : Slot::all) {
        if (!slot->chip()) continue;
        const Rgb expected = ChipColour(slot);
        const Rgb seen = driver_.PixelAtScreen(start, ScreenOf(slot));
        EXPECT_LT(seen.Distance(expected), 60) << "cell " << at.ToString() << " shows " << seen << ", its chip "
                                               << expected;
        ++checked;
    }
    EXPECT_GE(checked, 20);

    // A press carried off to another cell and let go in one frame is a drag: no move.
    auto group = ScriptedPlayer::LargestGroup();
    ASSERT_GE(group.size(), 2u);
    const int moves = Rule()->RemainMoves;
    const BoardEdges board = EdgesOnScreen();
    driver_.Drag(ScreenOf(group.front()), ScreenOf(group.front()) + Vec2{0, -2 * board.pitch});
    for (int i = 0; i < 30; ++i) driver_.Frame(GetEngine());
    EXPECT_EQ(Rule()->RemainMoves, moves);

    // Pressed and released in one frame: a tap where it was pressed.
    auto* pressed = group.front()->chip();
    driver_.Click(ScreenOf(group.front()));
    driver_.Frame(GetEngine());
    driver_.Frame(GetEngine());
    EXPECT_EQ(Rule()->RemainMoves, moves - 1) << "a quick click is a tap";
    EXPECT_TRUE(group.front()->chip() != pressed || pressed->destroying()) << "the group under the press goes";
}

TEST_F(WindowPlayTest, LevelOneIsWonWithQuickClicksNoChipShowsAboveTheBoardAndTheWinFrameHasAPicture) {
    ASSERT_NO_FATAL_FAILURE(StartUpToLevelOne());
    const BoardEdges board = EdgesOnScreen();
    std::vector<Rgb> chips;
    for (const auto& [at, slot] : Slot::all) {
        const Rgb c = ChipColour(slot);
        if (std::none_of(chips.begin(), chips.end(), [&](const Rgb& k) { return k.Distance(c) < 10; }))
            chips.push_back(c);
    }
    ASSERT_GE(chips.size(), 3u);
    const std::string atRest = ChipAboveTheBoard(driver_, driver_.Shot(), board, chips);
    ASSERT_TRUE(atRest.empty()) << "at rest: " << atRest;

    int falls = 0, clicks = 0;
    auto noChipAbove = [&](const Window::Picture& p) {
        // The end-of-level bonus flies its bombs from the moves counter, over this strip, on purpose.
        if (Rule() && Rule()->GetMode() == PlayingMode::Bonus) return;
        const std::string seen = ChipAboveTheBoard(driver_, p, board, chips);
        EXPECT_TRUE(seen.empty()) << "a chip above the board while chips fall in: " << seen;
        if (!seen.empty()) driver_.Keep("chip-above-the-board");
        ++falls;
    };
    auto won = [] { return UIManager::Inst()->GetUI(GameWinPanel::kPath) != nullptr; };
    auto canClick = [] { return WaitsForAMove() && !ScriptedPlayer::LargestGroup().empty(); };
    while (clicks < 30 && !::testing::Test::HasFailure()) {
        if (!FramesUntil([&] { return won() || canClick(); }, 60 * 20) || won()) break;
        auto group = ScriptedPlayer::LargestGroup();
        const int moves = Rule()->RemainMoves;
        driver_.Click(ScreenOf(group.front()));
        ++clicks;
        ASSERT_TRUE(FramesUntil([&] { return !Rule() || Rule()->RemainMoves < moves; }, 3, noChipAbove))
            << "click " << clicks << " was not a tap";
        // The cleared cells fill from above: every frame is looked at until the board rests.
        FramesUntil([&] { return won() || WaitsForAMove(); }, 60 * 20, noChipAbove);
        if (clicks == 2 && !won()) driver_.Keep("level-in-play");
    }
    ASSERT_TRUE(won()) << "after " << clicks << " clicks";
    EXPECT_GT(falls, 20);

    // The win panel once it has opened and its stars have dropped.
    for (int i = 0; i < 90; ++i) driver_.Frame(GetEngine());
    driver_.Keep("win-panel");
    const Window::Picture shot = driver_.Shot();
    EXPECT_FALSE(OneColour(shot)) << "the win";
    BaseUI* win = UIManager::Inst()->GetUI(GameWinPanel::kPath);
    ASSERT_NE(win, nullptr);
    engine::Node* frame = win->GetNode()->Find("root");
    ASSERT_NE(frame, nullptr);
    const std::string picture = frame->GetComponent<engine::ui::Image>()->SpritePath();
    // The frame stands in the middle of the screen: centred across, its rim and body drawn where its
    // rect says, seen through no dimmer.
    const auto& screen = engine::ui::Rect::Of(*frame).WorldCorners();
    const float width = static_cast<float>(GetEngine().ScreenWidth());
    EXPECT_NEAR((screen[0].x + screen[2].x) / 2, width / 2, width * 0.02f) << "centred across";
    struct Spot {
        const char* where;
        float u, v;
    };
    const Spot spots[] = {{"left rim", 12.0f / 640, 0.5f},     {"right rim", 1 - 12.0f / 640, 0.5f},
                          {"bottom rim", 0.5f, 1 - 12.0f / 700}, {"title band", 0.2f, 50.0f / 700},
                          {"body", 0.08f, 0.62f}};
    for (const Spot& s : spots) {
        const Rgb expected = SpritePixel(picture, s.u, s.v);
        const Rgb seen = driver_.PixelAtScreen(shot, ScreenAt(frame, s.u, s.v));
        EXPECT_LT(seen.Distance(expected), 60) << s.where << " of the win panel shows " << seen << ", its frame "
                                               << expected;
    }
}

// A level of one move in the window: the fail panel and, after its give-up is clicked, the retry
// start panel are drawn with pictures.
class WindowLossTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        RegisterScenes(GetEngine());  // the level scene as the game has it, which hides the splash
        const std::string error = driver_.Open();
        if (!error.empty()) GTEST_SKIP() << "no window on SDL's offscreen video: " << error;
    }
    void TearDown() override {
        driver_.Close();
        PlayTest::TearDown();
    }
    WindowDriver driver_;
};

TEST_F(WindowLossTest, OutOfMovesTheFailAndRetryFramesHavePictures) {
    using playtest::ColorGoal;
    using playtest::FixedLevel;
    auto* levels = LevelsManager::Inst();
    levels->loadLevel(900, FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 1, playtest::Json::array({ColorGoal({{"Red", 40}})})).dump());
    ASSERT_TRUE(levels->designs.count(900));
    levels->StartLevel(levels->designs[900]);
    for (int i = 0; i < 1200 && !WaitsForAMove(); ++i) driver_.Frame(GetEngine());
    ASSERT_TRUE(WaitsForAMove());
    for (int i = 0; i < 15; ++i) driver_.Frame(GetEngine());

    driver_.Click(ScreenOf(Slot::HasSlot(0, 3)));
    GameFailPanel* fail = nullptr;
    for (int i = 0; i < 600 && !fail; ++i) {
        driver_.Frame(GetEngine());
        fail = dynamic_cast<GameFailPanel*>(UIManager::Inst()->GetUI(GameFailPanel::kPath));
    }
    ASSERT_NE(fail, nullptr) << "the one move was spent and the fail panel opened";
    for (int i = 0; i < 60; ++i) driver_.Frame(GetEngine());
    driver_.Keep("out-of-moves");
    EXPECT_FALSE(OneColour(driver_.Shot())) << "the fail panel";

    // Its give-up button, clicked in the window.
    engine::Node* quit = fail->GetNode()->Find("root/panel/CloseButton");
    ASSERT_NE(quit, nullptr);
    driver_.Click(ScreenOf(quit));
    for (int i = 0; i < 120 && !UIManager::Inst()->GetUI(GameStartPanel::kPath); ++i) driver_.Frame(GetEngine());
    ASSERT_NE(UIManager::Inst()->GetUI(GameStartPanel::kPath), nullptr) << "giving up opens the retry start panel";
    for (int i = 0; i < 60; ++i) driver_.Frame(GetEngine());
    driver_.Keep("lost");
    EXPECT_FALSE(OneColour(driver_.Shot())) << "after the loss";
}

}  // namespace

#endif
