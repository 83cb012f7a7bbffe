/*
 * Converts level parameters to JSON and to and from XML, and searches, extends and copies lists of
 * them. A parameter keeps its number in Float, and Int derives a whole number from it on demand.
 * Reading XML reports bad data as LevelFileError. The list functions dereference each entry they
 * visit, so a ParameterList must not hold null pointers.
 */
#include "board/LevelParameter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "board/DiscolorElementExtension.h"
#include "board/LevelFileError.h"
#include "board/Utils.h"
#include "engine/TextFormat.h"

using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::ItemColorUtils;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

namespace {

// Only an absent attribute throws; one that is present but empty comes back as "". The text
// belongs to the XML document and must not outlive it.
const char* Attribute(pugi::xml_node element, const char* name) {
    pugi::xml_attribute a = element.attribute(name);
    if (!a) throw LevelFileError(std::string("param: missing \"") + name + "\"");
    return a.value();
}

}  // namespace

LevelParameter::LevelParameter(std::string name)
    : name(std::move(name)), discolorExtension(std::make_shared<DiscolorElementExtension>()) {}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. NaN is tested first because it
// would slip through both range comparisons below.
std::int32_t LevelParameter::Int() const {
    double r = std::nearbyint(static_cast<double>(Float));
    if (std::isnan(r)) return 0;
    // Clamped before the cast, since converting a double outside the int32 range is undefined
    // behaviour. A Float of 3e9 gives 2147483647.
    if (r <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (r >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

std::shared_ptr<LevelParameter> LevelParameter::Clone() const { return std::make_shared<LevelParameter>(*this); }

std::shared_ptr<LevelParameter> LevelParameter::DeepCopy() const {
    auto copy = std::make_shared<LevelParameter>(*this);
    // The record copy above still shares the extension, so it gets its own here; a null one stays
    // null.
    copy->discolorExtension = discolorExtension ? discolorExtension->DeepCopy() : nullptr;
    return copy;
}

std::string LevelParameter::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"name", JsonFieldType::String, name},
        {"Float", JsonFieldType::Float, Float},
        {"ItemColor", JsonFieldType::String, std::string(ItemColorUtils::Name(ItemColor))},
        {"Coordinate", JsonFieldType::String, Coordinate.ToString()},
        {"Text", JsonFieldType::String, Text},
        {"Direction", JsonFieldType::Int, std::int64_t{Direction}},
    });
    // The closing brace comes off so the extension, which is already JSON text, can be added as a
    // nested object.
    text.pop_back();
    text += ",\"discolorExtension\":";
    // A null extension is written as a default-constructed one, so the member is present either
    // way.
    text += discolorExtension ? discolorExtension->ToString() : DiscolorElementExtension().ToString();
    text += '}';
    return text;
}

// Expects an element without these attributes: append_attribute adds another of the same name
// rather than overwriting.
void LevelParameter::Serialize(pugi::xml_node element) const {
    element.append_attribute("name").set_value(name.c_str());
    element.append_attribute("value").set_value(engine::Format("{0}", Float).c_str());
    element.append_attribute("coord").set_value(Coordinate.ToString().c_str());
    element.append_attribute("color").set_value(std::to_string(static_cast<std::int32_t>(ItemColor)).c_str());
    if (!Text.empty()) element.text().set(Text.c_str());
}

void LevelParameter::Deserialize(pugi::xml_node element) {
    std::string newName = Attribute(element, "name");
    std::string_view valueText = Attribute(element, "value");
    std::string_view coordText = Attribute(element, "coord");
    std::string_view colorText = Attribute(element, "color");

    // All values are parsed into locals and assigned only after the last check, which is what
    // keeps the parameter unchanged on bad input.
    float value = 0;
    auto [valueEnd, valueError] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
    // from_chars stops at the first character it can't use, so "1.5x" reads as 1.5 and is caught
    // only by the end check. It also accepts "inf" and "nan", hence the isfinite test.
    if (valueError != std::errc() || valueEnd != valueText.data() + valueText.size() || !std::isfinite(value))
        throw LevelFileError("param \"" + newName + "\": value \"" + std::string(valueText) + "\" is not a number");
    std::int32_t color = 0;
    auto [colorEnd, colorError] = std::from_chars(colorText.data(), colorText.data() + colorText.size(), color);
    // Whole numbers only: "3.0" stops at the point and is rejected.
    if (colorError != std::errc() || colorEnd != colorText.data() + colorText.size())
        throw LevelFileError("param \"" + newName + "\": color \"" + std::string(colorText) + "\" is not a number");
    auto itemColor = ItemColorUtils::FromValue(color);
    if (!itemColor) throw LevelFileError("param \"" + newName + "\": color " + std::string(colorText) + " names no colour");
    int2 coord;
    try {
        coord = int2::Parse(coordText);
    } catch (const std::exception& e) {
        // Rethrown as LevelFileError so that callers have one type to catch and see which
        // parameter failed.
        throw LevelFileError("param \"" + newName + "\": " + e.what());
    }

    name = std::move(newName);
    Float = value;
    ItemColor = *itemColor;
    Coordinate = coord;
    // An element without text gives "", which clears the old Text and matches Serialize leaving
    // empty text out.
    Text = element.text().get();
}

// The reference is to the heap object, not the vector's slot, so it survives later growth of the
// list for as long as the entry is kept.
LevelParameter& FindOrAddParameter(ParameterList& parameters, const std::string& name) {
    for (auto& p : parameters)
        if (p->name == name) return *p;
    parameters.push_back(std::make_shared<LevelParameter>(name));
    return *parameters.back();
}

const LevelParameter* FindParameter(const ParameterList& parameters, const std::string& name) {
    for (const auto& p : parameters)
        if (p->name == name) return p.get();
    return nullptr;
}

// The new records still share their discolorExtension objects with the originals;
// DeepCopyParameters separates those too.
ParameterList CloneParameters(const ParameterList& parameters) {
    ParameterList out;
    out.reserve(parameters.size());
    for (const auto& p : parameters) out.push_back(p->Clone());
    return out;
}

ParameterList DeepCopyParameters(const ParameterList& parameters) {
    ParameterList out;
    out.reserve(parameters.size());
    for (const auto& p : parameters) out.push_back(p->DeepCopy());
    return out;
}

std::string ParametersToJson(const ParameterList& parameters) {
    std::string out = "[";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out += ',';
        out += parameters[i]->ToString();
    }
    out += ']';
    return out;
}
