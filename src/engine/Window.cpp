/*
 * Shows the engine's scene through SDL and passes mouse, back key and close events to it; without
 * CHIPFALL_HAVE_WINDOW, stubs that can still step the engine take its place. Each frame is
 * recorded as a list of draw commands and replayed on the renderer, which Step skips when the list
 * equals the last one drawn. That comparison sees texture addresses, not their content, so code
 * that makes or drops a texture must set mustDraw. Sprites, label lines and scaled copies are
 * cached as textures, and their ages are counted in recorded frames.
 */
#include "engine/Window.h"

#include "engine/Engine.h"

#ifndef CHIPFALL_HAVE_WINDOW

namespace engine {

// Empty, but it has to be a complete type so that the unique_ptr holding it can be destroyed.
struct Window::Impl {};

std::unique_ptr<Window> Window::Open(const WindowOptions&, std::string& error) {
    error = "built without SDL2, SDL2_ttf and SDL2_image";
    return nullptr;
}
std::unique_ptr<Window> Window::ForRenderer(SDL_Renderer*, const WindowOptions&) { return nullptr; }
Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;
void Window::SetSpriteLoader(SpriteLoader) {}
void Window::Run(Engine& engine, double maxSeconds, const std::function<void()>&) { engine.RunRealTime(maxSeconds); }
void Window::HandleEvent(const SDL_Event&) {}
void Window::Draw() {}
// Keeps the order of the SDL build, callback first and then the engine. There are no events to
// poll, and the picture is left untouched.
bool Window::Step(Engine& engine, double dt, const std::function<void()>& beforeStep, Picture*) {
    if (beforeStep) beforeStep();
    engine.Step(dt);
    return !engine.QuitRequested();
}
bool Window::SaveScreenshot(const std::string&, std::string& error) {
    error = "built without SDL2, SDL2_ttf and SDL2_image";
    return false;
}
bool Window::Capture(Picture&, std::string& error) {
    error = "built without SDL2, SDL2_ttf and SDL2_image";
    return false;
}
Vec2 Window::WindowToScreen(Vec2 window) const { return window; }
Vec2 Window::ScreenToWindow(Vec2 screen) const { return screen; }
bool Window::CloseRequested() const { return false; }

}  // namespace engine

#else

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>
#include <tuple>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/Camera.h"
#include "engine/DrawPasses.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Mesh.h"
#include "engine/Sprite.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteClip.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LightBand.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

// The clear covers the whole output, so this colour also fills the margins UpdateView leaves when
// the window and the engine's screen differ in shape.
constexpr SDL_Color kBackground{24, 28, 40, 255};
// A path whose sprite could not be loaded is asked for again after this many frames, then after twice
// as many each time (its art may arrive with a bundle, or never).
constexpr uint64_t kRetryFrames = 300;
// Text textures unused for this many frames are dropped.
constexpr uint64_t kTextKeepFrames = 600;
// Scaled copies of a picture unused for this many frames are dropped; a picture keeps at most
// kScaledPerSprite of them.
constexpr uint64_t kScaledKeepFrames = 120;
constexpr size_t kScaledPerSprite = 8;

// Clamped before the conversion, as a value outside 0 to 1 does not fit in a byte. 0.5 gives
// 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const ui::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// A plain handle without a destructor: copies of it share one SDL texture, and the caches in Impl
// decide when that is destroyed. Sizes are in texels.
struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// A picture scaled once to a size it is drawn at, so the software renderer copies it pixel for pixel.
struct ScaledCopy {
    SDL_Texture* texture = nullptr;  // null: the size was asked for once, not made yet
    int width = 0, height = 0;
    bool nearest = false;  // scaled by the nearest texel, as the software renderer fills triangles
    uint64_t usedAt = 0;
};

// An entry also exists for a picture that could not be loaded, since that is where the time of the
// next attempt is kept. Until `loaded` is set the texture is null and SpriteFor does not hand the
// entry out.
struct SpriteEntry {
    Texture texture;
    // Texels per unit of the node's local space: a picture 200 texels wide at 100 is 2 units wide
    // before the node's own scale.
    float pixelsPerUnit = 100;
    bool loaded = false;
    bool opaque = false;  // no pixel is see-through: drawn at full alpha it needs no blending
    uint64_t retryAt = 0;
    uint64_t retryAfter = kRetryFrames;
    std::vector<ScaledCopy> scaled;
};

// Whether every pixel of the surface is fully opaque.
bool Opaque(SDL_Surface* surface) {
    // With no alpha bits, no palette (whose colours may carry alpha) and no colour key, nothing
    // can be see-through, and the scan is skipped.
    if (!surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(surface)) return true;
    // One known format for the scan: RGBA32 puts alpha in the fourth byte of a pixel on either
    // byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // When in doubt the picture counts as see-through: blending an opaque picture costs time,
    // while copying a see-through one unblended would look wrong.
    if (!rgba) return false;
    bool opaque = SDL_LockSurface(rgba) == 0;
    for (int y = 0; opaque && y < rgba->h; ++y) {
        // Rows are found by pitch, which may be larger than width * 4.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return opaque;
}

// The colour goes in without its alpha. Lines are rendered opaque and faded when copied, so a
// label that fades keeps using one texture instead of making a new one each frame.
struct TextKey {
    std::string text;
    int size;
    uint32_t rgb;
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        // The colour takes the low 24 bits, so the size is shifted above them to keep the two from
        // cancelling out. Collisions are harmless, as the map compares whole keys.
        return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) << 24) ^ k.rgb;
    }
};
struct TextEntry {
    Texture texture;
    uint64_t usedAt = 0;
};

// One call to the renderer. A frame is first written down as a list of these, so that a frame that
// would draw what the last one drew need not be drawn again.
struct DrawCommand {
    // The kind decides which of the fields below are read. The others keep their defaults, which
    // lets Same compare every field without looking at the kind.
    enum class Kind { Clip, NoClip, Copy, CopyF, Fill, Geometry };
    Kind kind = Kind::NoClip;
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};    // the clip, or where Copy goes
    SDL_FRect frect{};  // where CopyF goes, or what Fill fills
    SDL_Rect source{};  // the part of the texture a copy takes; empty for all of it
    SDL_Color colour{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool nearest = false;  // a copy scaled by the nearest texel
    // Ranges in the vertices and indices of the same FrameList, kept as offsets because those
    // vectors may move while they grow. An indexCount of 0 means the vertices are taken in order,
    // three to a triangle.
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

// SDL's structs have no equality operator. Comparing field by field also keeps padding bytes out
// of the result.
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Same(a.position, b.position) && Same(a.color, b.color) && Same(a.tex_coord, b.tex_coord);
}
bool Same(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.texture == b.texture && Same(a.rect, b.rect) && Same(a.frect, b.frect) &&
           Same(a.source, b.source) && Same(a.colour, b.colour) && a.blend == b.blend && a.nearest == b.nearest &&
           a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount;
}

// The commands refer to ranges of the two buffers, so all three are cleared, compared and swapped
// together.
struct FrameList {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Clearing a vector keeps its capacity, so after the first few frames recording seldom has to
    // allocate.
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
    bool operator==(const FrameList& o) const {
        auto same = [](const auto& a, const auto& b) { return Same(a, b); };
        // std::equal gets both ends of both ranges, so lists of different lengths compare unequal
        // instead of being read past the end.
        return indices == o.indices &&
               std::equal(commands.begin(), commands.end(), o.commands.begin(), o.commands.end(), same) &&
               std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(), same);
    }
};

// Axis-aligned bounds of screen points.
struct Bounds {
    // In engine screen coordinates, where y grows upwards: y0 is the bottom edge and y1 the top.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

}  // namespace

// Holds the SDL objects, the caches and the view. A null `window` means that the renderer was
// handed in by a caller, who keeps it; otherwise both belong to this object.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // These three flags record what was actually started here, so that the destructor shuts down
    // just that.
    bool ownsVideo = false;
    bool ttfStarted = false;
    bool imgStarted = false;
    bool closeRequested = false;
    WindowOptions options;
    SpriteLoader loader;
    std::unordered_map<std::string, SpriteEntry> sprites;
    std::unordered_map<TextKey, TextEntry, TextKeyHash> texts;
    std::map<int, TTF_Font*> fonts;
    bool fontFailed = false;
    std::string fontPath;  // the chosen font, once a label needs one
    // Raised once per Record. The caches stamp their entries with it, so all ages and retry times
    // are in recorded frames, not in seconds.
    uint64_t frame = 0;
    // The software renderer scales pictures slowly: pictures drawn at one size frame after frame are
    // scaled once and kept.
    bool keepScaled = false;
    // The frame being written down and the one last drawn.
    FrameList list, shown;
    // A texture was made or dropped (a new one may take a dropped one's address), or the window was
    // shown, uncovered or resized since the last frame drawn: the next one is drawn whatever it holds.
    bool mustDraw = true;

    // Engine screen to renderer output: out = offset + (x, h - y) * scale.
    float scale = 1, offsetX = 0, offsetY = 0;
    // Output pixels per window coordinate (HiDPI).
    float pointRatioX = 1, pointRatioY = 1;

    // The order matters: textures go before the renderer that made them, fonts before TTF_Quit,
    // and the video system last. It also runs when Open gives up halfway, which is why each part
    // checks whether it was set up.
    ~Impl() {
        for (auto& [path, e] : sprites) {
            if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
            for (ScaledCopy& c : e.scaled)
                if (c.texture) SDL_DestroyTexture(c.texture);
        }
        for (auto& [key, e] : texts) SDL_DestroyTexture(e.texture.texture);
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        // A renderer that came in through ForRenderer has no window here and is left alone.
        if (window) {
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
        }
        if (ttfStarted) TTF_Quit();
        if (imgStarted) IMG_Quit();
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void StartLibraries() {
        SDL_RendererInfo info;
        // Scaled copies are made by drawing into a texture, hence the check for render targets.
        // The flag doubles as the mark of a software renderer: QuadRect and CopySprite use it to
        // choose how rects are placed and sampled.
        keepScaled = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                     (info.flags & SDL_RENDERER_TARGETTEXTURE);
        ttfStarted = TTF_Init() == 0;
        if (!ttfStarted) Log::Warning(std::string("window: no text, the font library did not start: ") + TTF_GetError());
        // IMG_Init returns the formats that are ready. Missing PNG support is worth a warning;
        // missing JPG support passes without one.
        imgStarted = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
        if (!imgStarted) Log::Warning(std::string("window: PNG decoding did not start: ") + IMG_GetError());
    }

    void UpdateView() {
        int ow = 0, oh = 0;
        // An output without a size leaves the previous view in place, which also keeps the
        // divisions below away from zero.
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
        const float sw = static_cast<float>(std::max(Screen::Width(), 1));
        const float sh = static_cast<float>(std::max(Screen::Height(), 1));
        // The smaller ratio fits the whole engine screen into the output, and the rest is split
        // evenly between the two sides. A 1000 x 2000 screen in an 800 x 1000 output has ratios
        // 0.8 and 0.5: the scale is 0.5, the picture 500 wide, offsetX 150 and offsetY 0.
        scale = std::min(static_cast<float>(ow) / sw, static_cast<float>(oh) / sh);
        offsetX = (static_cast<float>(ow) - sw * scale) * 0.5f;
        offsetY = (static_cast<float>(oh) - sh * scale) * 0.5f;
        pointRatioX = pointRatioY = 1;
        if (window) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            if (ww > 0 && wh > 0) {
                // A window 800 units wide with an output of 1600 pixels gives 2. Without a window
                // the ratios stay 1, so incoming points are taken as output pixels.
                pointRatioX = static_cast<float>(ow) / static_cast<float>(ww);
                pointRatioY = static_cast<float>(oh) / static_cast<float>(wh);
            }
        }
    }

    // The y axis is turned over here: a point at the top of the engine's screen, where y equals
    // its height, lands on offsetY. What is recorded for the renderer has been through this
    // function, so UpdateView has to run before it.
    SDL_FPoint Out(Vec2 screen) const {
        const float sh = static_cast<float>(Screen::Height());
        return {offsetX + screen.x * scale, offsetY + (sh - screen.y) * scale};
    }

    // Undoes Out, after bringing the window point to output pixels. With scale 0.5 and offsetX
    // 150, output x 400 is (400 - 150) / 0.5 = 500 on the engine's screen.
    Vec2 ToScreen(Vec2 windowPoint) const {
        const float ox = windowPoint.x * pointRatioX, oy = windowPoint.y * pointRatioY;
        const float sh = static_cast<float>(Screen::Height());
        const float s = scale > 0 ? scale : 1;
        return {(ox - offsetX) / s, sh - (oy - offsetY) / s};
    }

    // ---- textures ----

    SpriteEntry* SpriteFor(const std::shared_ptr<Sprite>& given, const std::string& path) {
        // A given sprite is cached under its name in the same map as the paths, so a sprite whose
        // name equals a path shares that path's entry.
        const std::string& key = given ? given->Name() : path;
        if (key.empty()) return nullptr;
        // Creates the entry on the first request. An unordered_map does not move its elements when
        // it grows, so a caller may hold one entry while asking for another, as DrawMesh does.
        SpriteEntry& e = sprites[key];
        if (e.loaded) return &e;
        if (frame < e.retryAt) return nullptr;
        // The next attempt is set before this one is made, so every early return below counts as a
        // failure. A picture first asked for in frame 1, and in every frame after, is tried again
        // in frames 301, 901 and 2101.
        e.retryAt = frame + e.retryAfter;
        e.retryAfter *= 2;
        std::shared_ptr<Sprite> sprite = given;
        if (!sprite && loader) Guarded([&] { sprite = loader(path); }, "window sprite loader");
        if (!sprite) return nullptr;
        const std::string& bytes = sprite->Bytes();
        // The stream reads straight from the sprite's bytes without copying them. IMG_Load_RW
        // decodes at once and closes the stream (its second argument), so nothing points into the
        // sprite afterwards.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!surface) {
            Log::Warning("window: cannot decode the picture \"" + key + "\": " + IMG_GetError());
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        e.texture = {texture, surface->w, surface->h};
        e.opaque = Opaque(surface);
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        e.pixelsPerUnit = sprite->PixelsPerUnit();
        // Set last, when the texture and its measures are complete; from here on the picture is
        // not decoded again.
        e.loaded = true;
        mustDraw = true;
        return &e;
    }

    TTF_Font* Font(int size) {
        // One failure switches font loading off for the life of this window, which also keeps the
        // warning from being logged every frame. Lines that already have a texture are still found
        // by Text.
        if (!ttfStarted || fontFailed) return nullptr;
        if (auto it = fonts.find(size); it != fonts.end()) return it->second;
        if (fontPath.empty() && !ChooseFont()) return nullptr;
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
        if (!font) {
            fontFailed = true;
            Log::Warning("window: labels are not drawn, cannot open the font " + fontPath + ": " + TTF_GetError());
            return nullptr;
        }
        fonts[size] = font;
        return font;
    }

    // The first candidate font that opens; false (and labels stay blank) when none does.
    bool ChooseFont() {
        std::string tried;
        for (const std::string& path : options.fontPaths) {
            // The probe only finds out whether the file opens as a font, so its size has no
            // further effect; Font opens the file again at the size a label needs.
            if (TTF_Font* probe = TTF_OpenFont(path.c_str(), 12)) {
                TTF_CloseFont(probe);
                fontPath = path;
                return true;
            }
            tried += (tried.empty() ? "" : ", ") + path;
        }
        fontFailed = true;
        Log::Warning("window: labels are not drawn, no font found (tried: " + (tried.empty() ? "none" : tried) + ")");
        return false;
    }

    // Finds or renders one line of text; null means it cannot be drawn now. A failure is not
    // cached and is tried again at the next request. The returned pointer stays good while the
    // entry is in the map, which covers the rest of the recording.
    const Texture* Text(const std::string& text, int size, SDL_Color colour) {
        TextKey key{text, size, static_cast<uint32_t>(colour.r) << 16 | colour.g << 8 | colour.b};
        if (auto it = texts.find(key); it != texts.end()) {
            it->second.usedAt = frame;
            return &it->second.texture;
        }
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        // Rendered at full alpha because the key leaves alpha out; the label's own alpha is
        // applied when the texture is copied.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {colour.r, colour.g, colour.b, 255});
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        Texture t{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        mustDraw = true;
        return &(texts[key] = TextEntry{t, frame}).texture;
    }

    void DropOldTexts() {
        // The sweep runs on every 600th frame, so a texture goes between 600 and 1199 frames after
        // its last use: one last used in frame 1 is 599 old at frame 600 and stays until frame
        // 1200.
        if (frame % kTextKeepFrames != 0) return;
        std::erase_if(texts, [&](auto& kv) {
            if (frame - kv.second.usedAt < kTextKeepFrames) return false;
            SDL_DestroyTexture(kv.second.texture.texture);
            mustDraw = true;
            return true;
        });
    }

    // ---- drawing ----

    void Draw() {
        // No comparison here: callers that read the pixels need a full picture even when nothing
        // has changed.
        Record();
        Replay();
    }

    // Draws the frame only when it differs from the last one drawn; true when it drew.
    bool DrawIfChanged() {
        // Record has to come before the test, because it may itself set mustDraw while it makes or
        // drops textures.
        Record();
        if (!mustDraw && list == shown) return false;
        Replay();
        return true;
    }

    // Runs the recorded commands in order. A clip stays in force until the next Clip or NoClip
    // command, so commands cannot be reordered or dropped on their own.
    void Replay() {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer);
        for (const DrawCommand& c : list.commands) {
            switch (c.kind) {
                case DrawCommand::Kind::Clip:
                    SDL_RenderSetClipRect(renderer, &c.rect);
                    break;
                case DrawCommand::Kind::NoClip:
                    SDL_RenderSetClipRect(renderer, nullptr);
                    break;
                case DrawCommand::Kind::Copy:
                case DrawCommand::Kind::CopyF:
                    ReplayCopy(c);
                    break;
                case DrawCommand::Kind::Fill:
                    // The renderer's blend mode is put back to blending after each command, so a
                    // command does not depend on the one before it.
                    SDL_SetRenderDrawBlendMode(renderer, c.blend);
                    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                    SDL_RenderFillRectF(renderer, &c.frect);
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    break;
                case DrawCommand::Kind::Geometry:
                    if (c.texture)
                        SDL_SetTextureBlendMode(c.texture, c.blend);
                    else
                        SDL_SetRenderDrawBlendMode(renderer, c.blend);
                    // The vertex pointer already starts at the command's first vertex, so indices
                    // count from 0 within each command and need no shifting when they are
                    // recorded.
                    SDL_RenderGeometry(renderer, c.texture, list.vertices.data() + c.firstVertex, c.vertexCount,
                                       c.indexCount ? list.indices.data() + c.firstIndex : nullptr, c.indexCount);
                    if (c.texture)
                        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    else
                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    break;
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        // The list just drawn becomes the one to compare with, and the older one lends its memory
        // to the next recording. After this `list` holds an outdated frame, so Replay must not run
        // again without a Record.
        std::swap(list, shown);
        mustDraw = false;
    }

    // Tint, alpha, blending and scale mode belong to the texture, not to the draw call, and
    // several commands may share one texture. They are therefore set for this copy and reset after
    // it.
    void ReplayCopy(const DrawCommand& c) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(c.texture, c.colour.a);
        // Linear stands in should the query fail; otherwise the texture's own mode is read here
        // and restored at the end.
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(c.texture, &scaleMode);
        if (c.nearest) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);
        if (c.kind == DrawCommand::Kind::Copy)
            SDL_RenderCopy(renderer, c.texture, c.source.w > 0 ? &c.source : nullptr, &c.rect);
        else
            SDL_RenderCopyF(renderer, c.texture, c.source.w > 0 ? &c.source : nullptr, &c.frect);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, scaleMode);
    }

    void EmitClip(const SDL_Rect* clip) {
        DrawCommand c;
        c.kind = clip ? DrawCommand::Kind::Clip : DrawCommand::Kind::NoClip;
        // The rect is copied into the command, so callers may pass the address of a local.
        if (clip) c.rect = *clip;
        list.commands.push_back(c);
    }

    // Give either `at` or `atF`: a whole-pixel rect makes a Copy, and otherwise the float rect is
    // used. Nothing is drawn yet, so the texture has to live until the list is replayed.
    void EmitCopy(SDL_Texture* texture, const SDL_Rect* at, const SDL_FRect* atF, SDL_Color colour,
                  SDL_BlendMode blend, const SDL_Rect* source = nullptr, bool nearest = false) {
        DrawCommand c;
        c.kind = at ? DrawCommand::Kind::Copy : DrawCommand::Kind::CopyF;
        c.texture = texture;
        if (at) c.rect = *at;
        if (atF) c.frect = *atF;
        if (source) c.source = *source;
        c.nearest = nearest;
        c.colour = colour;
        c.blend = blend;
        list.commands.push_back(c);
    }

    void EmitFill(const SDL_FRect& rect, SDL_Color colour) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Fill;
        c.frect = rect;
        c.colour = colour;
        // A fill at full alpha hides what is below, so blending would give the same pixels for
        // more work.
        c.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        list.commands.push_back(c);
    }

    void EmitGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Geometry;
        c.texture = texture;
        c.blend = blend;
        // Both offsets are taken before the data is appended. The data is copied, so the caller
        // may reuse its buffers at once, as the batches in DrawMesh do.
        c.firstVertex = static_cast<int>(list.vertices.size());
        c.vertexCount = vertexCount;
        c.firstIndex = static_cast<int>(list.indices.size());
        c.indexCount = indexCount;
        list.vertices.insert(list.vertices.end(), vertices, vertices + vertexCount);
        if (indices) list.indices.insert(list.indices.end(), indices, indices + indexCount);
        list.commands.push_back(c);
    }

    // Writes down what the current scene draws.
    void Record() {
        // Raised before anything is looked up, so what this frame uses carries the new number and
        // the sweeps at the end can tell it apart.
        ++frame;
        list.Clear();
        UpdateView();
        // Without an engine the list stays empty, and replaying it shows the plain background.
        if (!Engine::HasCurrent()) return;

        ui::Canvas::SyncAll();
        // Each camera draws the layers its mask holds, lowest depth first, then the canvases that
        // draw through it; overlays come last.
        for (const DrawPass& pass : BuildDrawPasses()) {
            if (pass.camera)
                for (const SpriteDraw& item : pass.sprites) {
                    // The clip is set anew for every item, since neighbours in the draw order may
                    // have different clips or none. An item whose clip leaves nothing is skipped
                    // whole.
                    if (!ClipSprite(item.clip, *pass.camera)) continue;
                    if (item.renderer) DrawSprite(*item.renderer, *pass.camera);
                    if (item.mesh) DrawMesh(*item.mesh, *pass.camera);
                    if (item.particles) DrawParticles(*item.particles, *pass.camera);
                }
            for (ui::Graphic* graphic : pass.graphics) DrawGraphic(*graphic);
        }
        // The sweeps come after all lookups: whatever the list refers to was stamped with this
        // frame and has age 0, so no texture is dropped that Replay is about to use.
        DropOldTexts();
        DropOldScaled();
    }

    // Clips the renderer to a sprite clip's rectangle as the camera sees it; false when nothing is left.
    bool ClipSprite(const SpriteClip* clip, const Camera& camera) {
        if (!clip) {
            EmitClip(nullptr);
            return true;
        }
        Vec3 corners[4];
        // SDL clips to upright rects only, so a turned clip lets through the whole box around its
        // four corners.
        clip->WorldCorners(corners);
        Bounds b;
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = camera.WorldToScreenPoint(corners[i]);
            if (i == 0) b = {p.x, p.y, p.x, p.y};
            b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
        }
        return SetClip(b);
    }

    bool SetClip(const Bounds& clip) {
        if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return false;
        // Out turns y over, so the upper-left pixel comes from x0 with y1 and the lower-right one
        // from x1 with y0.
        SDL_FPoint a = Out({clip.x0, clip.y1}), b = Out({clip.x1, clip.y0});
        const int left = static_cast<int>(std::lround(a.x)), top = static_cast<int>(std::lround(a.y));
        // The edges are rounded, not the size, so two clips that share an edge also meet on the
        // same pixel.
        SDL_Rect r{left, top, static_cast<int>(std::lround(b.x)) - left, static_cast<int>(std::lround(b.y)) - top};
        if (r.w <= 0 || r.h <= 0) return false;
        EmitClip(&r);
        return true;
    }

    // The copy of the picture scaled to width x height: made the second time that size is asked for
    // (a size met once, as in a tween, is not worth keeping); null when there is none.
    SDL_Texture* ScaledTexture(SpriteEntry& e, int width, int height, bool nearest) {
        // A picture drawn at its own size needs no copy, as the original can already be copied
        // pixel for pixel.
        if (!keepScaled || width <= 0 || height <= 0 || (width == e.texture.width && height == e.texture.height))
            return nullptr;
        auto it = std::find_if(e.scaled.begin(), e.scaled.end(),
                               [&](const ScaledCopy& c) {
                                   return c.width == width && c.height == height && c.nearest == nearest;
                               });
        if (it == e.scaled.end()) {
            // At the limit the copy unused for longest makes room. If even that one was used in
            // this frame then all of them were, and the new size is drawn from the full picture.
            if (e.scaled.size() >= kScaledPerSprite) {
                auto oldest = std::min_element(e.scaled.begin(), e.scaled.end(),
                                               [](auto& a, auto& b) { return a.usedAt < b.usedAt; });
                if (oldest->usedAt == frame) return nullptr;  // this frame's list may hold it
                if (oldest->texture) SDL_DestroyTexture(oldest->texture);
                e.scaled.erase(oldest);
                mustDraw = true;
            }
            // The first request just notes the size, with a null texture; this time the caller
            // scales the full picture while drawing.
            e.scaled.push_back({nullptr, width, height, nearest, frame});
            return nullptr;
        }
        it->usedAt = frame;
        // A copy that could not be made stays null and is tried again at the next request.
        if (!it->texture) it->texture = MakeScaled(e.texture.texture, width, height, nearest);
        return it->texture;
    }

    SDL_Texture* MakeScaled(SDL_Texture* source, int width, int height, bool nearest) {
        Uint32 format = 0;
        if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
        // The copy takes the source's pixel format, so a picture with alpha keeps it.
        SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!copy) return nullptr;
        // This runs in the middle of a recording, so the current render target is remembered and
        // put back, as are the source's blend and scale modes.
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &blend);
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(source, &scaleMode);
        // With blending off the source's alpha is written as it is. Blending would mix the picture
        // with the undefined contents of the new texture.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        if (nearest) SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
        const bool made = SDL_SetRenderTarget(renderer, copy) == 0 && SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(renderer, target);
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureScaleMode(source, scaleMode);
        if (!made) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        mustDraw = true;
        return copy;
    }

    void DropOldScaled() {
        // Sizes that were noted but not made age in the same way, so a size met again much later
        // counts as new.
        if (frame % kScaledKeepFrames != 0) return;
        for (auto& [path, e] : sprites)
            std::erase_if(e.scaled, [&](ScaledCopy& c) {
                if (frame - c.usedAt < kScaledKeepFrames) return false;
                if (c.texture) SDL_DestroyTexture(c.texture);
                mustDraw = true;
                return true;
            });
    }

    // A rect that stands for two triangles: on the software renderer, the pixels whose centres they
    // cover (it keeps the whole pixels of a float rect); others place it to a fraction of a pixel.
    SDL_FRect QuadRect(const SDL_FRect& r) const {
        if (!keepScaled) return r;
        // Both edges are rounded and the size follows from them: x 10.4 and width 10.2 has edges
        // 10.4 and 20.6, which become 10 and 21, so 11 pixels. Quads that share an edge then
        // neither overlap nor leave a gap.
        const float x0 = std::round(r.x), y0 = std::round(r.y);
        return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
    }

    // The whole picture into dst, tinted; blended only where it can show what is below. A sprite goes
    // where a float rect goes (the software renderer keeps its whole pixels); a UI quad (quad) covers
    // the pixels and takes the texels its triangles would.
    void CopySprite(SpriteEntry& e, const SDL_FRect& dst, SDL_Color colour, bool quad = false) {
        const SDL_FRect to = quad ? QuadRect(dst) : dst;
        // Cut down to whole pixels, which is the size a scaled copy is looked up by and the place
        // it is copied to.
        const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
        // The software renderer samples triangles by the nearest texel.
        const bool nearest = quad && keepScaled;
        SDL_Texture* scaledCopy = keepScaled ? ScaledTexture(e, at.w, at.h, nearest) : nullptr;
        SDL_Texture* texture = scaledCopy ? scaledCopy : e.texture.texture;
        // Blending can be skipped only if both the picture and the tint are fully opaque; either
        // one alone may let the background through.
        const bool solid = e.opaque && colour.a == 255;
        // A scaled copy already has its final size, so the request for nearest sampling is passed
        // on only with the full picture.
        EmitCopy(texture, scaledCopy ? &at : nullptr, scaledCopy ? nullptr : &to, colour,
                 solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, nullptr, nearest && !scaledCopy);
    }

    // Each spark a small square of the start colour, fading out.
    void DrawParticles(const ParticleSystem& p, const Camera& camera) {
        const Node* node = p.GetNode();
        if (!node || p.startColor.a <= 0) return;
        const Vec3 origin = node->Position();
        // Output pixels per world unit, measured by projecting the origin and a point one unit
        // along x. At 100 pixels per unit, a size of 0.2 and a spark scale of 0.5 give a square 10
        // pixels wide.
        const float unit = std::abs(Out(camera.WorldToScreenPoint(origin + Vec3{1, 0, 0})).x -
                                    Out(camera.WorldToScreenPoint(origin)).x);
        for (const auto& spark : p.Sparks()) {
            const SDL_FPoint at = Out(camera.WorldToScreenPoint(origin + spark.offset));
            // At least one pixel, so that small sparks do not vanish between pixel centres.
            const float side = std::max(1.0f, p.size * spark.scale * unit);
            const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            const SDL_Color colour{channel(p.startColor.r), channel(p.startColor.g), channel(p.startColor.b),
                                   channel(p.startColor.a * spark.alpha)};
            if (colour.a == 0) continue;
            EmitFill({at.x - side / 2, at.y - side / 2, side, side}, colour);
        }
    }

    void DrawSprite(SpriteRenderer& r, const Camera& camera) {
        if (r.color.a <= 0) return;
        SpriteEntry* e = SpriteFor(nullptr, r.sprite);
        if (!e) return;
        Node* node = r.GetNode();
        // Half sizes in the node's local units, as the quad is centred on the node: 200 texels at
        // 100 per unit run from -1 to 1.
        const float hw = static_cast<float>(e->texture.width) / e->pixelsPerUnit * 0.5f;
        const float hh = static_cast<float>(e->texture.height) / e->pixelsPerUnit * 0.5f;
        const SDL_Color colour = ToSdl(r.color);
        const Vec3 local[4] = {{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}};
        // Texture v runs downwards while local y runs upwards, so the lower corners take v = 1.
        const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {Out(camera.WorldToScreenPoint(node->TransformPoint(local[i]))), colour, uv[i]};
        // An upright, unflipped quad is a plain copy: the software renderer blits those far faster
        // than it fills triangles.
        if (v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
            v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
            v[0].position.x < v[2].position.x && v[1].position.y < v[0].position.y) {
            // Corner 1 is the upper left: the corners run lower left, upper left, upper right,
            // lower right, and output y grows downwards.
            const SDL_FRect dst{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x,
                                v[0].position.y - v[1].position.y};
            CopySprite(*e, dst, colour);
            return;
        }
        // Two triangles that share the diagonal between corners 0 and 2.
        static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
        EmitGeometry(e->texture.texture, v, 4, kQuad, 6);
    }

    // Consecutive triangles that show the same texture go in one batch, so the mesh's order is kept.
    void DrawMesh(MeshRenderer& r, const Camera& camera) {
        auto* filter = r.GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) return;
        const Mesh& mesh = *filter->mesh;
        const size_t n = mesh.vertices.size();
        // Both uv sets are read by vertex index below, so each must be as long as the vertex list.
        if (mesh.uv.size() != n || mesh.uv2.size() != n) return;
        const SpriteEntry* fill = SpriteFor(nullptr, r.material->texture);
        const SpriteEntry* atlas = SpriteFor(nullptr, r.material->atlas);
        Node* node = r.GetNode();
        std::vector<SDL_Vertex> batch;
        const SpriteEntry* batchTexture = nullptr;
        auto flush = [&] {
            // Vertices go out three to a triangle without indices, so shared corners are simply
            // repeated. With no texture the batch is dropped.
            if (batchTexture && !batch.empty())
                EmitGeometry(batchTexture->texture.texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
            batch.clear();
        };
        auto texel = [](Vec2 uv) {
            // Mesh uv counts v from the bottom, textures from the top. Clamping keeps tiny
            // overshoots from sampling outside the picture.
            return SDL_FPoint{std::clamp(uv.x, 0.0f, 1.0f), 1.0f - std::clamp(uv.y, 0.0f, 1.0f)};
        };
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            int ids[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
            // A triangle with an index outside the vertex list is left out; the rest of the mesh
            // is still drawn.
            if (std::any_of(std::begin(ids), std::end(ids), [&](int i) { return i < 0 || static_cast<size_t>(i) >= n; }))
                continue;
            // The first corner decides for the whole triangle: a negative uv2.x means the
            // repeating fill, drawn with uv, and anything else means the atlas, drawn with uv2.
            const bool isFill = mesh.uv2[static_cast<size_t>(ids[0])].x < 0;
            const SpriteEntry* texture = isFill ? fill : atlas;
            if (texture != batchTexture) {
                flush();
                batchTexture = texture;
            }
            // While one of the two pictures is not loaded, its triangles are skipped and those of
            // the other still show.
            if (!texture) continue;
            // The fill repeats once per unit of uv: shift the triangle to the copy it starts in.
            Vec2 shift;
            if (isFill) {
                float u = mesh.uv[static_cast<size_t>(ids[0])].x, v = mesh.uv[static_cast<size_t>(ids[0])].y;
                for (int i : ids) {
                    u = std::min(u, mesh.uv[static_cast<size_t>(i)].x);
                    v = std::min(v, mesh.uv[static_cast<size_t>(i)].y);
                }
                // With u from 2.25 to 2.75 the shift is 2, leaving 0.25 to 0.75. The small addend
                // lets a minimum of 1.99999 count as 2, where a plain floor would choose copy 1. A
                // triangle has to fit within one copy, as texel clamps whatever reaches past it.
                shift = {std::floor(u + 1e-4f), std::floor(v + 1e-4f)};
            }
            for (int i : ids) {
                const size_t k = static_cast<size_t>(i);
                const Vec2 uv = isFill ? mesh.uv[k] - shift : mesh.uv2[k];
                // On whole pixels, so triangles that share an edge leave no gap between them.
                SDL_FPoint at = Out(camera.WorldToScreenPoint(node->TransformPoint(mesh.vertices[k])));
                at = {std::round(at.x), std::round(at.y)};
                batch.push_back({at, {255, 255, 255, 255}, texel(uv)});
            }
        }
        // Sends the last batch, which no change of texture has flushed.
        flush();
    }

    static Bounds ScreenBounds(const ui::Rect& rect) {
        // A turned rect yields the upright box around its four corners.
        auto corners = rect.WorldCorners();
        Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (auto& p : corners) {
            b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
        }
        return b;
    }

    // Sets the renderer's clip to the clip rects above the graphic; false when nothing is left to draw.
    bool Clip(const ui::Graphic& g) {
        bool clipped = false;
        Bounds clip;
        // The walk starts at the graphic's own node, so a clip rect beside it clips it too, and it
        // goes up to the root because every enclosing clip counts.
        for (const Node* n = g.GetNode(); n; n = n->Parent()) {
            auto* c = n->GetComponent<ui::ClipRect>();
            auto* rect = n->GetComponent<ui::Rect>();
            if (!c || !c->IsActiveAndEnabled() || !rect) continue;
            Bounds b = ScreenBounds(*rect);
            if (!clipped) {
                clip = b;
                clipped = true;
            } else {
                // Keeps the area common to both. Rects that do not overlap give an inverted box,
                // which SetClip reports as nothing left.
                clip = {std::max(clip.x0, b.x0), std::max(clip.y0, b.y0), std::min(clip.x1, b.x1),
                        std::min(clip.y1, b.y1)};
            }
        }
        if (!clipped) {
            EmitClip(nullptr);
            return true;
        }
        return SetClip(clip);
    }

    void DrawGraphic(ui::Graphic& g) {
        if (g.IsDestroying()) return;
        const ui::Color tint = g.DrawTint();
        if (g.VisibleAlpha() <= 0 || tint.a <= 0) return;
        if (!Clip(g)) return;
        if (auto* label = dynamic_cast<ui::Label*>(&g)) {
            DrawLabel(*label, g.GetColor() * tint);
            return;
        }
        SDL_Texture* texture = nullptr;
        SpriteEntry* picture = nullptr;
        if (auto* image = dynamic_cast<ui::Image*>(&g)) {
            // An image with neither a path nor a sprite passes by here with a null texture and is
            // drawn as plain colour.
            if (!image->SpritePath().empty() || image->GetSprite()) {
                picture = SpriteFor(image->GetSprite(), image->SpritePath());
                if (!picture) return;  // a picture that is not there yet shows nothing, not a blank box
                texture = picture->texture.texture;
            }
        }
        ui::Mesh mesh = g.BuildMesh();
        if (mesh.indices.empty()) return;
        Node* node = g.GetNode();
        // The tint goes into the vertex colours, and v is turned over because the UI mesh counts
        // it from the bottom.
        std::vector<SDL_Vertex> v;
        v.reserve(mesh.vertices.size());
        for (auto& m : mesh.vertices)
            v.push_back({Out(node->TransformPoint(m.position).xy()), ToSdl(m.color * tint), {m.uv.x, 1 - m.uv.y}});
        // CopyQuads emits nothing when it refuses, so drawing the mesh as triangles afterwards
        // cannot show it twice.
        if (!CopyQuads(v, mesh, picture)) {
            std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
            EmitGeometry(texture, v.data(), static_cast<int>(v.size()), indices.data(),
                         static_cast<int>(indices.size()));
        }
        if (const auto& material = g.GetMaterial()) DrawLightBand(*material, mesh, *node, texture, tint.a);
    }

    // Upright quads of one colour are filled or copied as rects: the software renderer does those far
    // faster than triangles. False (nothing emitted) when any quad is turned, flipped or shaded.
    bool CopyQuads(const std::vector<SDL_Vertex>& v, const ui::Mesh& mesh, SpriteEntry* picture) {
        const size_t quads = v.size() / 4;
        // Only a mesh made entirely of quads qualifies: four vertices and six indices for each.
        if (quads == 0 || v.size() % 4 != 0 || mesh.indices.size() != quads * 6) return false;
        struct Quad {
            SDL_FRect dst;
            SDL_Rect source;
            bool whole;
        };
        std::vector<Quad> found;
        found.reserve(quads);
        for (size_t q = 0; q < quads; ++q) {
            const auto base = static_cast<uint32_t>(q * 4);
            static const uint32_t kOrder[6] = {0, 1, 2, 2, 3, 0};
            // The indices must follow the expected pattern, because the corners are read below by
            // their position in the vertex list.
            for (size_t i = 0; i < 6; ++i)
                if (mesh.indices[q * 6 + i] != base + kOrder[i]) return false;
            const SDL_Vertex* c = &v[base];  // lower-left, upper-left, upper-right, lower-right
            // The comparisons are exact on purpose: a quad turned by the slightest angle goes to
            // the triangles. The last two also refuse flipped and empty quads.
            if (c[0].position.x != c[1].position.x || c[2].position.x != c[3].position.x ||
                c[1].position.y != c[2].position.y || c[0].position.y != c[3].position.y ||
                c[0].position.x >= c[2].position.x || c[1].position.y >= c[0].position.y)
                return false;
            for (int i = 1; i < 4; ++i)
                if (!Same(c[i].color, c[0].color)) return false;
            Quad quad{{c[1].position.x, c[1].position.y, c[2].position.x - c[1].position.x,
                       c[0].position.y - c[1].position.y},
                      {},
                      true};
            if (picture) {
                // The texture's part, on whole texels, the right way round.
                const float u0 = c[1].tex_coord.x, v0 = c[1].tex_coord.y, u1 = c[2].tex_coord.x, v1 = c[0].tex_coord.y;
                // Texture coordinates must line up with the corners as well; a picture turned or
                // mirrored inside its quad cannot be expressed as a plain copy.
                if (c[0].tex_coord.x != u0 || c[3].tex_coord.x != u1 || c[2].tex_coord.y != v0 ||
                    c[3].tex_coord.y != v1 || u1 <= u0 || v1 <= v0)
                    return false;
                const float w = static_cast<float>(picture->texture.width), h = static_cast<float>(picture->texture.height);
                const float edges[4] = {u0 * w, v0 * h, u1 * w, v1 * h};
                int texel[4];
                for (int i = 0; i < 4; ++i) {
                    // A copy takes its source in whole texels. On a picture 64 wide, u = 0.25 is
                    // texel 16 and passes, while u = 0.255 is 16.32 and sends the mesh to the
                    // triangles. The small tolerance absorbs float error.
                    texel[i] = static_cast<int>(std::lround(edges[i]));
                    if (std::abs(edges[i] - static_cast<float>(texel[i])) > 0.01f) return false;
                }
                quad.source = {texel[0], texel[1], texel[2] - texel[0], texel[3] - texel[1]};
                // Only a quad showing the whole picture can use a scaled copy; a part is cut from
                // the full-size texture.
                quad.whole = texel[0] == 0 && texel[1] == 0 && texel[2] == picture->texture.width &&
                             texel[3] == picture->texture.height;
            }
            found.push_back(quad);
        }
        // Emitting waits until every quad has passed, which keeps the promise that a refusal
        // leaves the list unchanged.
        for (size_t q = 0; q < quads; ++q) {
            const SDL_Color colour = v[q * 4].color;
            const SDL_FRect to = QuadRect(found[q].dst);
            // Thinner than a pixel after rounding: nothing to draw.
            if (to.w <= 0 || to.h <= 0) continue;
            if (!picture)
                EmitFill(to, colour);
            else if (found[q].whole)
                CopySprite(*picture, found[q].dst, colour, true);
            else
                EmitCopy(picture->texture.texture, nullptr, &to, colour, SDL_BLENDMODE_BLEND, &found[q].source,
                         keepScaled);
        }
        return true;
    }

    // The material's moving light, added over the picture (over the whole quad when there is none).
    void DrawLightBand(const Material& material, const ui::Mesh& mesh, Node& node, SDL_Texture* texture, float alpha) {
        // The band depends on real time, so while it moves the recorded vertices change and the
        // frame counts as different.
        const auto band = ui::LightBand::At(material, Engine::Current().RealTime());
        if (!band) return;
        const auto lit = ui::LitTriangles(mesh, *band);
        if (lit.empty()) return;
        std::vector<SDL_Vertex> v;
        v.reserve(lit.size());
        for (const ui::LitVertex& p : lit)
            v.push_back({Out(node.TransformPoint({p.position.x, p.position.y, 0}).xy()),
                         {255, 255, 255, Channel(p.strength * alpha)},
                         {p.uv.x, 1 - p.uv.y}});
        // Additive blending brightens what is already there, so this has to be emitted after the
        // picture. The picture's texture is used again, which keeps the light off its see-through
        // parts.
        EmitGeometry(texture, v.data(), static_cast<int>(v.size()), nullptr, 0, SDL_BLENDMODE_ADD);
    }

    void DrawLabel(ui::Label& label, ui::Color colour) {
        const auto lines = label.Lines();
        if (lines.empty()) return;
        const Bounds box = ScreenBounds(label.GetRect());
        const float nodeScale = std::abs(label.GetNode()->LossyScale().y);
        const float lineHeight = label.LineHeight() * nodeScale;  // screen pixels
        // Text is rendered at the size it has in the output, so it can be copied without scaling:
        // font size 24 on an unscaled node at view scale 0.5 is rendered at 12.
        const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.FontSize()) * nodeScale * scale));
        if (pixelSize <= 0) return;
        const Vec2 f = ui::AlignmentFactors(label.GetAlignment());
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        const float boxHeight = box.y1 - box.y0, boxWidth = box.x1 - box.x0;
        // The free height is shared out by f.y: a block of 60 in a box of 100 starts at the top
        // for 1, 20 below it for 0.5 and 40 below it for 0. A block taller than its box sticks out
        // by the same rule.
        const float blockTop = box.y1 - (boxHeight - blockHeight) * (1 - f.y);
        const SDL_Color c = ToSdl(colour);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            const Texture* t = Text(lines[i], pixelSize, c);
            if (!t) return;
            // The texture is measured in output pixels, while the layout is in engine screen
            // units, hence the division by the scale.
            const float w = static_cast<float>(t->width) / scale, h = static_cast<float>(t->height) / scale;
            const float lineTop = blockTop - lineHeight * static_cast<float>(i);
            const float x = box.x0 + (boxWidth - w) * f.x;
            // Centres the rendered line within its line height, so lines keep an even distance
            // whatever height the font gives the texture.
            const float top = lineTop - (lineHeight - h) * 0.5f;
            const SDL_FPoint at = Out({x, top});
            const SDL_FRect dst{at.x, at.y, static_cast<float>(t->width), static_cast<float>(t->height)};
            // White leaves the colour baked into the texture as it is; only the label's alpha is
            // applied here.
            EmitCopy(t->texture, nullptr, &dst, {255, 255, 255, c.a}, SDL_BLENDMODE_BLEND);
        }
    }

    // ---- input ----

    void HandleEvent(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                // The request is only noted here; Window::Step acts on it once the event queue is
                // empty.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
                mustDraw = true;  // shown, uncovered, resized: what is on screen may be gone
                break;
            case SDL_KEYDOWN:
                // Repeats are ignored, so holding the key down counts as one press.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    Input::InjectBackKey();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // The window may have been resized since the last recording, so the view is
                // refreshed before the point is converted.
                UpdateView();
                const Vec2 at = ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    ui::PointerInput::DeviceDown(at);
                else
                    ui::PointerInput::DeviceUp(at);
                break;
            }
            case SDL_MOUSEMOTION:
                UpdateView();
                ui::PointerInput::DeviceMove(ToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            default:
                break;
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as destroying the unique_ptr requires.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    // Every failure from here on just returns: destroying `impl` undoes the steps already taken.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    impl->ownsVideo = true;
    // With no display SDL falls back to video that shows nothing; only take that when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        error = "no display: SDL found only its " + driver + " video";
        return nullptr;
    }
    // The game keeps the display awake only when it asks to.
    if (Screen::NeverSleep())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    const float sw = static_cast<float>(std::max(Screen::Width(), 1));
    const float sh = static_cast<float>(std::max(Screen::Height(), 1));
    // The window takes a share of the desktop's usable height and its width follows the engine
    // screen's shape: 1000 usable at a share of 0.9 gives 900, and a 1080 x 1920 screen then gets
    // a width of 506. If the desktop cannot be measured, the engine screen's own height is used.
    int height = static_cast<int>(sh);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = static_cast<int>(static_cast<float>(usable.h) * std::clamp(options.displayShare, 0.1f, 1.0f));
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * sw / sh)));
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback when no accelerated one can be made; it comes without
    // vsync, so the sleep in Run sets the pace.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    // SDL reads this hint when a texture is created, so it is set before the first one is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0)
        Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer" +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    // Needs the renderer, whose abilities decide whether scaled copies are kept.
    impl->StartLibraries();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// Draws through a renderer the caller owns. It must outlive the Window, whose textures were made
// with it and are destroyed with the Window.
std::unique_ptr<Window> Window::ForRenderer(SDL_Renderer* renderer, const WindowOptions& options) {
    if (!renderer) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->renderer = renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    impl->StartLibraries();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::SetSpriteLoader(SpriteLoader loader) {
    impl_->loader = std::move(loader);
    // Paths that found nothing before are asked for again.
    std::erase_if(impl_->sprites, [](auto& kv) { return !kv.second.loaded; });
}

void Window::Run(Engine& engine, double maxSeconds, const std::function<void()>& beforeStep) {
    using clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is changed, so neither do the frame times.
    const auto start = clock::now();
    auto last = start;
    while (!engine.QuitRequested()) {
        const auto frameStart = clock::now();
        // Measured from one frame start to the next, so it includes the sleep; the first step gets
        // 0.
        const double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        if (!Step(engine, dt, beforeStep)) break;
        // Tested after the step, so at least one frame runs whatever the limit; 0 or less means no
        // limit.
        if (maxSeconds > 0 && std::chrono::duration<double>(clock::now() - start).count() >= maxSeconds) break;
        // Vsync may be off or ignored: never run faster than the target frame rate.
        const int fps = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
        // The wait is counted from the start of the frame, so work already done shortens it: at 60
        // frames a second, 10 ms of work leaves about 6.7 ms to sleep. A frame that is already
        // late does not wait.
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<clock::duration>(
                                                       std::chrono::duration<double>(1.0 / fps)));
    }
}

bool Window::Step(Engine& engine, double dt, const std::function<void()>& beforeStep, Picture* drawn) {
    // Events are handled first, so input that has arrived is known to the engine in this very
    // step.
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Closing ends the run without another callback, step or frame.
    if (impl_->closeRequested) {
        engine.Quit();
        return false;
    }
    if (beforeStep) beforeStep();
    engine.Step(dt);
    // A caller that wants the pixels gets an unconditional draw. They are read before presenting,
    // because SDL leaves the back buffer undefined afterwards. A failed read is logged and does
    // not stop the run.
    if (drawn) {
        Draw();
        std::string error;
        if (!ReadBack(*drawn, error)) Log::Warning("window: the frame cannot be read back: " + error);
        SDL_RenderPresent(impl_->renderer);
    } else if (impl_->DrawIfChanged()) {
        // A frame like the last one is neither drawn nor presented: the screen keeps showing it.
        SDL_RenderPresent(impl_->renderer);
    }
    return !engine.QuitRequested();
}

void Window::HandleEvent(const SDL_Event& event) { impl_->HandleEvent(event); }

void Window::Draw() { impl_->Draw(); }

bool Window::Capture(Picture& picture, std::string& error) {
    // Draws first for the same reason: the back buffer cannot be relied on to still hold the last
    // frame.
    impl_->Draw();
    return ReadBack(picture, error);
}

bool Window::ReadBack(Picture& picture, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("no picture to read: ") + SDL_GetError();
        return false;
    }
    picture.width = width;
    picture.height = height;
    // Four bytes per pixel with no gap between rows, which matches the width * 4 given as pitch
    // below.
    picture.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), width * 4) != 0) {
        error = std::string("the picture cannot be read: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
    Picture picture;
    if (!Capture(picture, error)) return false;
    // The surface borrows the picture's memory instead of copying it, so `picture` must stay alive
    // until the file is written; freeing the surface does not free the pixels.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) error = SDL_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

Vec2 Window::WindowToScreen(Vec2 window) const {
    // Callers may ask between frames, after a resize, so the view is brought up to date first.
    impl_->UpdateView();
    return impl_->ToScreen(window);
}

Vec2 Window::ScreenToWindow(Vec2 screen) const {
    impl_->UpdateView();
    const SDL_FPoint out = impl_->Out(screen);
    // Out gives output pixels; dividing by the ratio leads back to window coordinates, which
    // differ on HiDPI displays.
    return {out.x / impl_->pointRatioX, out.y / impl_->pointRatioY};
}

bool Window::CloseRequested() const { return impl_->closeRequested; }

}  // namespace engine

#endif
