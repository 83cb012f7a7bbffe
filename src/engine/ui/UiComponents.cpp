/*
 * Describes the UI's component types to the registry, giving each a name and a list of fields that
 * can be read and written by name. A field either points straight at a member, so writing it only
 * stores, or goes through a getter and a setter when the write must also clamp, redraw or convert.
 * Colours and paddings have helpers of their own because they travel as lists of floats. Fields of
 * a shared base class are described against that base and handed to each derived type.
 */
#include "engine/ui/UiComponents.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

// A colour as [r, g, b, a]; three numbers leave alpha at 1.
template <class C>
FieldOf<C> colorField(std::string name, Color (C::*get)() const, void (C::*set)(Color)) {
    ComponentField f;
    f.name = std::move(name);
    f.kind = FieldKind::FloatList;
    // The registry deals in plain Component references, so the cast relies on this field being
    // used only with components that are a C.
    f.get = [get](const Component& c) {
        Color k = (static_cast<const C&>(c).*get)();
        return FieldValue(std::vector<float>{k.r, k.g, k.b, k.a});
    };
    f.set = [set](Component& c, const FieldValue& v) {
        auto* list = std::get_if<std::vector<float>>(&v);
        // A value of another kind, or a list with fewer than three numbers, is ignored and the old
        // colour stays.
        if (!list || list->size() < 3) return;
        // [1, 0.5, 0] becomes an opaque colour with alpha 1, while [1, 0.5, 0, 0.2] keeps its 0.2;
        // numbers after the fourth are dropped.
        auto& l = *list;
        (static_cast<C&>(c).*set)(Color{l[0], l[1], l[2], l.size() > 3 ? l[3] : 1.0f});
    };
    return {std::move(f)};
}

// Padding as [left, right, top, bottom].
template <class C>
FieldOf<C> paddingField() {
    ComponentField f;
    f.name = "padding";
    f.kind = FieldKind::FloatList;
    f.get = [](const Component& c) {
        Padding p = static_cast<const C&>(c).GetPadding();
        return FieldValue(std::vector<float>{p.left, p.right, p.top, p.bottom});
    };
    f.set = [](Component& c, const FieldValue& v) {
        auto* l = std::get_if<std::vector<float>>(&v);
        // Unlike a colour, padding has no default for a missing side: a list of three or five
        // numbers changes nothing.
        if (l && l->size() == 4) static_cast<C&>(c).SetPadding({(*l)[0], (*l)[1], (*l)[2], (*l)[3]});
    };
    return {std::move(f)};
}

}  // namespace

// Many members named below are private, so a class whose fields are listed directly has to declare
// this function a friend. The quoted names are the keys that templates use, so changing one also
// means changing the templates that carry it.
void RegisterUiComponents() {
    // Each of these is read through its getter, updated and handed back to its setter, so Rect
    // sees every write.
    ComponentRegistry::Register<Rect>(
        "Rect", property("minAnchor", &Rect::AnchorMin, &Rect::SetAnchorMin),
        property("maxAnchor", &Rect::AnchorMax, &Rect::SetAnchorMax),
        property("pivot", &Rect::Pivot, &Rect::SetPivot),
        property("sizeDelta", &Rect::SizeDelta, &Rect::SetSizeDelta),
        property("anchoredPos", &Rect::AnchoredPosition, &Rect::SetAnchoredPosition));
    ComponentRegistry::Register<Canvas>(
        "Canvas", field("mode", &Canvas::mode_), field("camera", &Canvas::camera_),
        field("scaling", &Canvas::scaling_), field("designSize", &Canvas::designSize_),
        field("match", &Canvas::match_), field("pixelScale", &Canvas::pixelScale_),
        field("overrideSorting", &Canvas::overrideSorting_), field("sortingLayer", &Canvas::sortingLayer_),
        field("sortingOrder", &Canvas::sortingOrder_));
    // Only alpha runs a setter; the three flags are stored directly.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup",
                                             property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha),
                                             field("interactable", &CanvasGroup::interactable_),
                                             field("blocksPointer", &CanvasGroup::blocksPointer_),
                                             field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_));
    // These two have no fields to fill in, but still need registering to be known by name.
    ComponentRegistry::Register<HitTester>("HitTester");
    ComponentRegistry::Register<ClipRect>("ClipRect");
    ComponentRegistry::Register<PointerEvents>("PointerEvents",
                                               field("dragThreshold", &PointerEvents::dragThreshold_));

    // These descriptions are made once against Graphic and passed as named variables, so Image and
    // Label each get a copy. Moving them into the first call would leave the second with emptied
    // ones.
    auto color = colorField<Graphic>("color", &Graphic::GetColor, &Graphic::SetColor);
    auto hitTarget = field("hitTarget", &Graphic::hitTarget_);
    auto material = field("material", &Graphic::material_);
    auto materialColor =
        colorField<Graphic>("materialColor", &Graphic::MaterialColor, &Graphic::SetMaterialColor);
    ComponentRegistry::Register<Image>(
        "Image", color, hitTarget, material, materialColor, assetPath("sprite", &Image::spritePath_),
        field("fill", &Image::fill_), property("fillAmount", &Image::FillAmount, &Image::SetFillAmount),
        field("fillOrigin", &Image::fillOrigin_), field("fillClockwise", &Image::fillClockwise_));
    ComponentRegistry::Register<Label>("Label", color, hitTarget, material, materialColor,
                                       field("text", &Label::text_), field("fontSize", &Label::fontSize_),
                                       field("font", &Label::font_), field("alignment", &Label::alignment_),
                                       field("lineSpacing", &Label::lineSpacing_),
                                       field("wrap", &Label::wrap_));

    // Describes the flag kept in Selectable once for the five widgets below that derive from it.
    auto interactable = field("interactable", &Selectable::interactable_);
    ComponentRegistry::Register<Button>("Button", interactable);
    // The state is set silently, so filling in a toggle calls no listeners and leaves its group
    // alone. The group field stores only the reference; Toggle::OnEnable does the joining and, if
    // the toggle is on, turns the others off.
    ComponentRegistry::Register<Toggle>(
        "Toggle", interactable, property("on", &Toggle::IsOn, &Toggle::SetOnSilently),
        field("group", &Toggle::group_), field("checkmark", &Toggle::checkmark_));
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup",
                                             field("allowSwitchOff", &ToggleGroup::allowSwitchOff_));
    // The setter behind value clamps to the range held at that moment, so min and max must be
    // written before it: 40 written over the default range of 0 to 1 is stored as 1. Direction,
    // fill and handle are stored without a redraw, which Slider::OnEnable makes up for.
    ComponentRegistry::Register<Slider>(
        "Slider", interactable, field("min", &Slider::min_), field("max", &Slider::max_),
        field("wholeNumbers", &Slider::wholeNumbers_),
        property("value", &Slider::Value, &Slider::SetValueSilently), field("direction", &Slider::direction_),
        field("fill", &Slider::fill_), field("handle", &Slider::handle_));
    ComponentRegistry::Register<ScrollBar>(
        "ScrollBar", interactable, property("value", &ScrollBar::Value, &ScrollBar::SetValueSilently),
        property("size", &ScrollBar::HandleSize, &ScrollBar::SetHandleSize),
        field("direction", &ScrollBar::direction_), field("handle", &ScrollBar::handle_));
    ComponentRegistry::Register<InputField>(
        "InputField", interactable, property("text", &InputField::Text, &InputField::SetTextSilently),
        field("characterLimit", &InputField::characterLimit_), field("readOnly", &InputField::readOnly_),
        field("label", &InputField::label_), field("placeholder", &InputField::placeholder_));
    // The field list lives in ScrollView::RegisterType so that a derived view can register the
    // same fields and add its own; the plain view adds none.
    ScrollView::RegisterType<ScrollView>("ScrollView");

    // The fields come from two levels of base class: padding and alignment from LayoutGroup,
    // spacing and stretching from LinearLayout, which the horizontal layout shares.
    ComponentRegistry::Register<VerticalLayout>(
        "VerticalLayout", paddingField<LayoutGroup>(), field("childAlignment", &LayoutGroup::alignment_),
        field("spacing", &LinearLayout::spacing_), field("stretchChildren", &LinearLayout::stretch_));
    ComponentRegistry::Register<HorizontalLayout>(
        "HorizontalLayout", paddingField<LayoutGroup>(), field("childAlignment", &LayoutGroup::alignment_),
        field("spacing", &LinearLayout::spacing_), field("stretchChildren", &LinearLayout::stretch_));
    // The grid's spacing is its own member and not the one in LinearLayout, though both go by the
    // same field name.
    ComponentRegistry::Register<GridLayout>(
        "GridLayout", paddingField<LayoutGroup>(), field("childAlignment", &LayoutGroup::alignment_),
        field("cellSize", &GridLayout::cellSize_), field("spacing", &GridLayout::spacing_),
        field("columns", &GridLayout::columns_));
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter",
                                                   field("horizontal", &ContentSizeFitter::horizontal_),
                                                   field("vertical", &ContentSizeFitter::vertical_));
    ComponentRegistry::Register<LayoutElement>("LayoutElement",
                                               field("ignoreLayout", &LayoutElement::ignoreLayout_),
                                               field("preferredWidth", &LayoutElement::preferredWidth_),
                                               field("preferredHeight", &LayoutElement::preferredHeight_));
}

}  // namespace engine::ui
