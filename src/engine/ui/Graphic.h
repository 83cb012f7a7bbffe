#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Mesh.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class Rect;

// Something drawn in a rect: the base of images and labels. It takes pointer hits when it is a hit
// target.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool HitTarget() const { return hitTarget_; }
    void SetHitTarget(bool on) { hitTarget_ = on; }

    // The material is named; each graphic has its own tint of it, so fading one fades no other.
    const std::string& MaterialName() const { return material_; }
    void SetMaterialName(std::string name) { material_ = std::move(name); }
    Color MaterialColor() const { return materialColor_; }
    void SetMaterialColor(Color color) { materialColor_ = color; }
    float MaterialAlpha() const { return materialColor_.a; }
    void SetMaterialAlpha(float alpha) { materialColor_.a = alpha; }
    // The material's values when something sets them (a moving light band); null for a plain material.
    const std::shared_ptr<Material>& GetMaterial() const { return materialValues_; }
    void SetMaterial(std::shared_ptr<Material> material) { materialValues_ = std::move(material); }

    // Colour alpha times material alpha times the canvas groups above.
    float VisibleAlpha() const;
    // What the mesh's vertex colours (the graphic's colour) are multiplied by when drawn: the
    // material colour with the canvas groups' alpha. An image with no picture draws exactly this
    // product of colour, material and groups; with a picture it tints the picture.
    Color DrawTint() const;

    Rect& GetRect() const;
    Canvas* GetCanvas() const;

    // Whether a pointer at the screen point would hit this graphic: active, enabled, a hit target,
    // inside its rect and any clip rects above, under no group that lets the pointer through, and no
    // filter on the way up says no.
    bool AcceptsHit(Vec2 screen) const;

    // The quads to draw, after the node's enabled mesh modifiers.
    Mesh BuildMesh() const;

    // What a layout or size fitter takes as this graphic's wish; the rect's size unless overridden.
    virtual Vec2 PreferredSize() const;

protected:
    Graphic() = default;

    void OnCreate() override;
    virtual void Populate(Mesh& mesh) const = 0;

private:
    friend void RegisterUiComponents();

    Color color_;
    bool hitTarget_ = true;
    std::string material_;
    Color materialColor_;
    std::shared_ptr<Material> materialValues_;
};

}  // namespace engine::ui
