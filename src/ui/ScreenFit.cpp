/*
 * Adapts visuals to the screen and recolours or respaces UI meshes. Gradient and TextSpacing
 * rewrite vertices when handed a mesh, FlowLight pushes its values into a material on each update,
 * and the fitting components compute a scale or size once in OnBegin, so a later change of
 * resolution does not reach them. Color32 carries the template colours, and RegisterScreenFit
 * makes the components and their fields known to the registry.
 */
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"

namespace {
// Rounds before clamping: 0.5 becomes 128, while values below 0 or above 1 end at 0 or 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
}  // namespace

// Template colours are lists of four bytes, r g b a; a list of another length is ignored.
template <>
struct engine::detail::FieldTraits<Color32> {
    // This specialisation has to stand before RegisterScreenFit, which registers Color32 fields.
    static constexpr FieldKind kKind = FieldKind::IntList;
    static FieldValue Get(const Color32& c) {
        return FieldValue(std::in_place_type<std::vector<int>>, std::vector<int>{c.r, c.g, c.b, c.a});
    }
    static void Set(Color32& c, const FieldValue& v) {
        const auto* list = std::get_if<std::vector<int>>(&v);
        // A value of another kind gives a null list and is refused just like a wrong length.
        if (!list || list->size() != 4) {
            engine::Log::Warning("colour field needs four values 0..255, kept as it was");
            return;
        }
        // Out-of-range numbers are clamped rather than wrapped, so 300 becomes 255 and not 44.
        auto byte = [](int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); };
        c = {byte((*list)[0]), byte((*list)[1]), byte((*list)[2]), byte((*list)[3])};
    }
};

Color32 Color32::From(engine::ui::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

engine::ui::Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        // b - a is computed as int, so fading downwards gives a proper negative difference. From 0
        // to 255 at 0.5 the result is 127.5, cut to 127.
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

void Gradient::ModifyMesh(engine::ui::Mesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    // Starts from a real vertex, as starting from zero would give wrong limits for a mesh lying
    // wholly above or below it.
    float lowest = mesh.vertices.front().position.y, highest = lowest;
    for (const auto& v : mesh.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    // A flat mesh has no height to spread over: it takes the bottom colour.
    const float height = highest - lowest;
    for (auto& v : mesh.vertices) {
        const float t = height > 0 ? (v.position.y - lowest) / height : 0.0f;
        // Replaces the vertex colour, alpha included, instead of tinting it. With vertices from
        // -20 to 20, one at 10 gets t = 0.75.
        v.color = Color32::Lerp(bottomColor, topColor, t).ToColor();
    }
}

void TextSpacing::ModifyMesh(engine::ui::Mesh& mesh) {
    // Six indices make one character, so fewer than seven mean there is no second character to
    // move.
    if (!IsActiveAndEnabled() || mesh.vertices.empty() || mesh.indices.size() < 7) return;
    // Starts at 6 because the first character keeps its place.
    for (size_t i = 6; i < mesh.indices.size(); ++i) {
        const size_t c = i / 6, corner = i % 6;
        if (corner == 3 || corner == 5) continue;  // repeats of corners 2 and 0
        // Each character owns four vertices but six indices: corners 0, 1 and 2 map straight
        // across and corner 4 is the fourth vertex. Index 16 is character 2, corner 4, hence
        // vertex 11.
        const size_t target = 4 * c + (corner == 4 ? 3 : corner);
        const size_t source = mesh.indices[i];
        if (target >= mesh.vertices.size() || source >= mesh.vertices.size()) continue;
        engine::Vec3 p = mesh.vertices[source].position;
        // The shift grows with the character's place: with a spacing of 5, character 2 moves by
        // 10.
        p.x += _textSpacing * static_cast<float>(c);
        mesh.vertices[target].position = p;
    }
}

void FlowLight::OnBegin() {
    auto* graphic = GetComponent<engine::ui::Graphic>();
    // A material assigned beforehand is kept. Otherwise the graphic's own is shared, and a new one
    // is made only when the graphic has none.
    if (!material && graphic) {
        material = graphic->GetMaterial();
        if (!material) {
            material = std::make_shared<engine::Material>();
            material->name = graphic->MaterialName();
        }
    }
    // The graphic draws the light from these values.
    if (material && graphic && !graphic->GetMaterial()) graphic->SetMaterial(material);
}

void FlowLight::UpdateParam() {
    if (!material) return;
    if (Duration > Interval) {
        engine::Log::Warning("ImageFlashEffect.UpdateParam:Duration need less Interval");
        // Written back to the field, so the warning does not repeat every frame. A Duration of 2
        // with an Interval of 1 gives 2.5.
        Interval = Duration + 0.5f;
    }
    material->SetFloat("_LightPower", Power);
    material->SetFloat("_LightDuration", Duration);
    material->SetFloat("_LightInterval", Interval);
    material->SetFloat("_LightAngle", Angle);
    material->SetFloat("_LightScale", Scale);
    material->SetFloat("_DirFactor", DirFactor);
}

void AdjustBgSize::OnCreate() { image = GetComponent<engine::ui::Image>(); }

void AdjustBgSize::OnBegin() {
    engine::ui::Image* img = image.Get();
    if (!img) return;
    UIManager* manager = UIManager::Inst();
    engine::ui::Canvas* canvas = manager ? manager->UICanvas.Get() : nullptr;
    // A canvas implies a manager, which is why chainHeight can be read below without another null
    // check.
    if (!canvas || DesignSize.x <= 0 || DesignSize.y <= 0) {
        engine::Log::Warning("AdjustBgSize: no panel canvas or design size, background left as it is");
        return;
    }
    const engine::Vec2 size = canvas->Size();
    // The larger ratio covers both directions: a 720 x 1600 canvas over a 720 x 1280 design gives
    // max(1, 1.25) = 1.25. The smaller one would leave a gap.
    const float factor = std::max(size.x / DesignSize.x, size.y / DesignSize.y);
    engine::Node* node = img->GetNode();
    node->SetLocalScale({factor, factor, 1});
    if (offsetChain) {
        engine::Vec3 p = node->LocalPosition();
        p.y -= static_cast<float>(manager->chainHeight);
        node->SetLocalPosition(p);
    }
}

void BgScreenFit::OnBegin() {
    m_RectTrans = GetComponent<engine::ui::Rect>();
    engine::ui::Rect* rect = m_RectTrans.Get();
    if (!rect) return;
    const float w = rect->Width(), h = rect->Height();
    const float tx = m_TargetResolution.x, ty = m_TargetResolution.y;
    const int sw = engine::Screen::Width(), sh = engine::Screen::Height();
    // These values are used as divisors or set the proportions, so an empty one leaves the size
    // alone.
    if (w <= 0 || h <= 0 || tx <= 0 || ty <= 0 || sw <= 0 || sh <= 0) {
        engine::Log::Warning("BgScreenFit: empty rect, target or screen, size left as it is");
        return;
    }
    const float aspect = static_cast<float>(sh) / static_cast<float>(sw);
    float newW, newH;
    // The screen is taller than the rect. With rect and target both 720 x 1280, a 1080 x 2400
    // screen has aspect 2.22 and gives 900 x 1600.
    if (aspect > h / w) {
        newH = tx * aspect;
        newW = w * aspect * tx / ty;
    } else {
        // The screen is as wide as the rect or wider, so the width leads and the height follows
        // the rect's proportions. For the same rect, a 1536 x 2048 screen gives 960 x about 1707.
        newW = ty / aspect;
        newH = h * newW / w;
    }
    rect->SetSizeDelta({newW, newH});
}

engine::Vec3 ScaleFit::ScaleFor(int width, int height) {
    if (width <= 0 || height <= 0) return {1, 1, 1};
    // Integer division, so the test means height below twice the width. A 1080 x 1920 screen gives
    // an x scale of 1 and 1536 x 2048 gives about 1.33.
    if (height / width < 2)
        return {(1280.0f / static_cast<float>(height)) * static_cast<float>(width) / 720.0f, 1, 1};
    // From twice the width upwards the y axis stretches instead: 1080 x 2400 gives 1.25.
    return {1, (720.0f / static_cast<float>(width)) * static_cast<float>(height) / 1280.0f, 1};
}

void ScaleFit::OnBegin() {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    if (w <= 0 || h <= 0) {
        engine::Log::Warning("ScaleFit: empty screen, scale left as it is");
        return;
    }
    GetNode()->SetLocalScale(ScaleFor(w, h));
}

void ChinScreenSimulate::OpenSimulate() {
    UIManager* manager = UIManager::Inst();
    // Without a manager that has a rect, nothing is drawn.
    if (manager && manager->GetNode() && manager->GetNode()->GetComponent<engine::ui::Rect>()) CreateSimulateUI();
}

void ChinScreenSimulate::CreateSimulateUI() {
    // The root is persistent, so looking it up by name prevents a second notch on a repeated call.
    if (!engine::Engine::HasCurrent() || engine::Engine::Current().FindRoot("UISimulateNotch")) return;
    engine::Node* root = engine::Node::Create("UISimulateNotch");
    root->MarkPersistent();
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->SetMode(engine::ui::CanvasMode::Overlay);
    // Keeps the notch at its pixel size whatever the resolution.
    canvas->SetScaling(engine::ui::CanvasScaling::ConstantPixelSize);
    engine::Node* notch = engine::Node::Create("Notch", root);
    auto& rect = engine::ui::Rect::Of(*notch);
    // Anchors and pivot share the top centre, so the box hangs down from the middle of the upper
    // edge.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({328, 80});
    notch->AddComponent<engine::ui::Image>()->SetColor(engine::ui::Color::Black());
}

void RegisterScreenFit() {
    using engine::field;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Gradient>("Gradient", field("topColor", &Gradient::topColor),
                                          field("bottomColor", &Gradient::bottomColor));
    ComponentRegistry::Register<TextSpacing>("TextSpacing", field("_textSpacing", &TextSpacing::_textSpacing));
    // material is left out because OnBegin takes it from the graphic or creates it.
    ComponentRegistry::Register<FlowLight>("FlowLight", field("Duration", &FlowLight::Duration),
                                           field("Interval", &FlowLight::Interval), field("Power", &FlowLight::Power),
                                           field("Angle", &FlowLight::Angle), field("Scale", &FlowLight::Scale),
                                           field("DirFactor", &FlowLight::DirFactor));
    ComponentRegistry::Register<AdjustBgSize>("AdjustBgSize", field("DesignSize", &AdjustBgSize::DesignSize),
                                              field("offsetChain", &AdjustBgSize::offsetChain));
    ComponentRegistry::Register<BgScreenFit>("BgScreenFit", field("m_TargetResolution", &BgScreenFit::m_TargetResolution));
    ComponentRegistry::Register<ScaleFit>("ScaleFit");
}
