#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class FillMethod {
    None = 0,        // the whole rect
    Horizontal = 1,  // origin 0 fills from the left, 1 from the right
    Vertical = 2,    // origin 0 fills from the bottom, 1 from the top
    Radial = 3,      // a sweep round the centre starting at origin 0 top, 1 right, 2 bottom, 3 left
};

// A sprite drawn in its rect, tinted by its colour, optionally filled in part.
class Image final : public Graphic {
public:
    static constexpr float kReferencePixelsPerUnit = 100;

    // How images find the sprite their path names; the game's resource cache installs it.
    using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& path)>;
    static void SetSpriteLoader(SpriteLoader loader);
    // The sprite the path names through the installed loader; null without one or when it fails.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);

    // The sprite, loaded by its path on first use when only the path is set.
    std::shared_ptr<Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::string& SpritePath() const { return spritePath_; }
    void SetSpritePath(std::string path);

    FillMethod Fill() const { return fill_; }
    void SetFill(FillMethod method) { fill_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }

    // Sizes the rect to the sprite's pixels (at the reference pixels per unit).
    void SetNativeSize();
    // The sprite's size in world units: pixels over its pixels per unit.
    Vec2 SpriteWorldSize() const;
    Vec2 PreferredSize() const override;

protected:
    void Populate(Mesh& mesh) const override;

private:
    friend void RegisterUiComponents();

    Vec2 NativeSize() const;

    std::string spritePath_;
    mutable std::shared_ptr<Sprite> sprite_;
    mutable bool loadTried_ = false;
    FillMethod fill_ = FillMethod::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine::ui
