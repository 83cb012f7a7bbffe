/*
 * Builds, copies and prints the records that describe a level cell's contents, and converts their
 * type to and from text. The constructor without a layer looks it up and hands over to the one
 * that stores the fields. Both copying methods start from a member-wise copy and then replace its
 * parameter list, and printing draws on the same name table as the text conversion.
 */
#include "board/SlotContent.h"

#include <array>
#include <charconv>

#include "board/Utils.h"
#include "tables/TableMatchElement.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

namespace {

// Indexed by the enum's numeric value, so the order must match Type: entry 5 is "Cage" because
// Type::Cage is 5.
constexpr std::array<std::string_view, 7> kTypeNames{"Chip",     "ChipModifier", "BlockGroup", "Block",
                                                      "Modifier", "Cage",         "Unknown"};

std::int32_t TableLayer(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row ? row->layer : 1;
}

}  // namespace

SlotContent::SlotContent(std::string name, std::int32_t elementId, Type type)
    : SlotContent(std::move(name), elementId, type, TableLayer(elementId)) {}

SlotContent::SlotContent(std::string name, std::int32_t elementId, Type type, std::int32_t layer)
    : name(std::move(name)), elementId(elementId), type(type), layer(layer) {}

std::shared_ptr<SlotContent> SlotContent::Clone() const {
    // The copied list still points at this record's parameters, so the next line must replace it.
    auto copy = std::make_shared<SlotContent>(*this);
    copy->parameters = CloneParameters(parameters);
    return copy;
}

std::shared_ptr<SlotContent> SlotContent::DeepCopy() const {
    auto copy = std::make_shared<SlotContent>(*this);
    copy->parameters = DeepCopyParameters(parameters);
    return copy;
}

std::string SlotContent::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"name", JsonFieldType::String, name},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"type", JsonFieldType::String, std::string(TypeName(type))},
        {"modifier", JsonFieldType::String, modifier ? Vexmor::GameCore::JsonFieldValue(*modifier) : std::monostate{}},
        {"layer", JsonFieldType::Int, std::int64_t{layer}},
    });
    // The closing brace comes off so that the parameters, already JSON, can follow as one more
    // key.
    text.pop_back();
    text += ",\"parameters\":" + ParametersToJson(parameters) + "}";
    return text;
}

std::string_view SlotContent::TypeName(Type type) {
    auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < static_cast<std::int32_t>(kTypeNames.size()) ? kTypeNames[static_cast<size_t>(i)]
                                                                        : std::string_view();
}

std::optional<SlotContent::Type> SlotContent::TypeFromName(std::string_view text) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == text) return static_cast<Type>(i);
    if (text.empty()) return std::nullopt;
    // Text that names no type must be a whole number in range: "5" gives Cage, while "7", "-1" and
    // "5x" give nothing.
    std::int64_t value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value >= static_cast<std::int64_t>(kTypeNames.size())) return std::nullopt;
    return static_cast<Type>(value);
}
