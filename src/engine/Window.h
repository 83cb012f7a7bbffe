#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;
class Sprite;

struct WindowOptions {
    std::string title = "Chipfall";
    // The window's height as a share of the display's; the width follows the screen's aspect.
    float displayShare = 0.9f;
    // Fonts tried in order; the first that opens draws every label. The first ones cover Chinese as well
    // as Latin, DejaVu (Latin only) is the fallback.
    std::vector<std::string> fontPaths = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
};

// The front end with a window: draws the engine's sprites and UI each frame and turns the mouse and
// keys into the engine's input. The engine's screen (Screen::Width x Height, origin lower-left) is
// fitted into the window, centred, keeping its aspect.
class Window final {
public:
    using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

    // Starts SDL video and opens a window with a renderer; null with the reason in error when there is
    // no display or no renderer can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // Draws into a renderer the caller owns (a software renderer on a surface, say); no window.
    static std::unique_ptr<Window> ForRenderer(SDL_Renderer* renderer, const WindowOptions& options = {});

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where sprites named by a path (SpriteRenderer::sprite, Image::SpritePath) come from.
    void SetSpriteLoader(SpriteLoader loader);

    // Steps the engine on the real clock, drawing each frame, until the game quits, the window is
    // closed or maxSeconds of real time have passed (0: no limit). beforeStep, when given, runs each
    // frame after the window's events and before the engine's step.
    void Run(Engine& engine, double maxSeconds = 0, const std::function<void()>& beforeStep = {});
    // The renderer's pixels, RGBA rows from the top.
    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
    };
    // One frame of Run with a given step: the window's events, beforeStep, the engine's step, the
    // drawing and its presentation. With drawn, the frame is read back into it before it is presented.
    // False once the window was asked to close (the engine is told to quit) or the engine quit.
    bool Step(Engine& engine, double dt, const std::function<void()>& beforeStep = {}, Picture* drawn = nullptr);
    // Feeds one event to the engine: mouse to the pointer, Escape / back to the back key, close to quit.
    void HandleEvent(const SDL_Event& event);
    // Draws the engine's current scene into the renderer (without presenting it).
    void Draw();
    // Draws the current scene and writes what the renderer holds to a PNG file; false with the reason
    // in error when it cannot be read or written.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Draws the current scene and reads it back; false with the reason in error when it cannot be read.
    bool Capture(Picture& picture, std::string& error);

    // The engine's screen point under a window point (window coordinates, origin upper-left), and back.
    Vec2 WindowToScreen(Vec2 window) const;
    Vec2 ScreenToWindow(Vec2 screen) const;
    bool CloseRequested() const;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    // What the renderer holds now.
    bool ReadBack(Picture& picture, std::string& error);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
