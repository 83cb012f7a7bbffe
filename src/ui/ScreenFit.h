#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Rect.h"

// An 8-bit RGBA colour.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(engine::ui::Color c);
    engine::ui::Color ToColor() const;
    // Channel by channel, t clamped to 0..1, truncated like a byte cast.
    static Color32 Lerp(Color32 from, Color32 to, float t);
};

// Vertical colour gradient over the graphic's mesh: bottom colour at the lowest vertex, top at the highest.
class Gradient final : public engine::Component, public engine::ui::MeshModifier {
public:
    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};

    engine::ui::Color topColor2() const { return topColor.ToColor(); }
    void SetTopColor2(engine::ui::Color c) { topColor = Color32::From(c); }
    engine::ui::Color bottomColor2() const { return bottomColor.ToColor(); }
    void SetBottomColor2(engine::ui::Color c) { bottomColor = Color32::From(c); }

    void ModifyMesh(engine::ui::Mesh& mesh) override;
};

// Letter spacing: every character after the first moves right by the spacing times its place in the text.
class TextSpacing final : public engine::Component, public engine::ui::MeshModifier {
public:
    float _textSpacing = 1;

    void SetSpaceing(int space) { _textSpacing = static_cast<float>(space); }
    void ModifyMesh(engine::ui::Mesh& mesh) override;
};

// Feeds the moving light band's shader its six values every frame.
class FlowLight final : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    float Duration = 0.5f;
    float Interval = 1;
    float Power = 1;
    float Angle = 2;
    float Scale = 1;
    float DirFactor = -1;

    void UpdateParam();

protected:
    void OnBegin() override;
    void OnUpdate() override { UpdateParam(); }
};

// Scales a background image to cover the panel canvas, keeping its proportions.
class AdjustBgSize final : public engine::Component {
public:
    engine::Vec2 DesignSize{720, 1280};
    bool offsetChain = false;
    engine::Ref<engine::ui::Image> image;

protected:
    void OnCreate() override;
    void OnBegin() override;
};

// Sizes a background rect to the screen's proportions.
class BgScreenFit final : public engine::Component {
public:
    engine::Vec2 m_TargetResolution{720, 1280};
    engine::Ref<engine::ui::Rect> m_RectTrans;

protected:
    void OnBegin() override;
};

// Stretches its node along one axis to the screen's proportions, from the 720 x 1280 design.
class ScaleFit final : public engine::Component {
public:
    static engine::Vec3 ScaleFor(int width, int height);

protected:
    void OnBegin() override;
};

// Draws a phone notch over everything, to check panels on a notched screen.
class ChinScreenSimulate final {
public:
    static void OpenSimulate();
    static void CreateSimulateUI();
};

void RegisterScreenFit();
