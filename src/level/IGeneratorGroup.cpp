/*
 * Writes generator entries as JSON text and clones them, for the base entry and its weighted
 * kinds. Each kind has its own ToString, with its own fields and field order, and its own
 * DeepCopy, so that a clone made through a base pointer keeps its real type. The two list helpers
 * supply the array text used inside those objects.
 */
#include "level/IGeneratorGroup.h"

#include "board/Utils.h"
#include "tables/TableMatchElement.h"

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

// The values 3 and 10 give "[3,10]"; an empty list gives "[]".
std::string IntListToJson(const std::vector<std::int32_t>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(list[i]);
    }
    out += ']';
    return out;
}

// Colours are written as their enum numbers, so renumbering the enum would change the meaning of
// written text.
std::string ColorListToJson(const std::vector<ItemColor>& list) {
    std::vector<std::int32_t> values;
    values.reserve(list.size());
    for (ItemColor c : list) values.push_back(static_cast<std::int32_t>(c));
    return IntListToJson(values);
}

// The number field is left out of this text, although DeepCopy carries it over.
std::string IGeneratorGroup::ToString() const {
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{ExtWeight()}},
    });
}

// Makes a plain base entry and copies its fields by hand. A derived kind that did not override
// this would lose its type and its weights in a copy.
std::shared_ptr<IGeneratorGroup> IGeneratorGroup::DeepCopy() const {
    auto copy = std::make_shared<IGeneratorGroup>(elementId);
    copy->number = number;
    return copy;
}

// Gives an empty string both when the table has no such row and when the row has no name.
std::string IGeneratorGroup::GetName() const {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row && row->name ? *row->name : std::string();
}

// The two lists are turned into array text first and handed over as string fields.
std::string EleColorWeightGroup::ToString() const {
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{_ExtWeight}},
        {"keys", JsonFieldType::String, ColorListToJson(keys)},
        {"values", JsonFieldType::String, IntListToJson(values)},
    });
}

// The copy constructor takes every member along, so a new value member needs no change here; a
// shared pointer member would still point to the source's object.
std::shared_ptr<IGeneratorGroup> EleColorWeightGroup::DeepCopy() const {
    return std::make_shared<EleColorWeightGroup>(*this);
}

std::string EleInnerWeightGroup::ToString() const {
    // This class writes the weight before the id.
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{_ExtWeight}},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
    });
}

std::shared_ptr<IGeneratorGroup> EleInnerWeightGroup::DeepCopy() const {
    return std::make_shared<EleInnerWeightGroup>(*this);
}

// Writes three separate weights, with extWeight under the same key the other kinds use for theirs.
std::string EleLayerWeightGroup::ToString() const {
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{extWeight}},
        {"OpenWeight", JsonFieldType::Int, std::int64_t{openWeight}},
        {"CloseWeight", JsonFieldType::Int, std::int64_t{closeWeight}},
    });
}

std::shared_ptr<IGeneratorGroup> EleLayerWeightGroup::DeepCopy() const {
    return std::make_shared<EleLayerWeightGroup>(*this);
}
