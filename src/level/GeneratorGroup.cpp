/*
 * Holds parallel lists of colours and values, with an optional extra entry, and turns them into
 * JSON or a deep copy. A colour and its value share an index, so both lists must grow together.
 */
#include "level/GeneratorGroup.h"

#include "board/Utils.h"
#include "level/IGeneratorGroup.h"
#include "level/LevelDesign.h"

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

// The design must not be null. A colorCount of 3 gives the colours 0, 1, 2 and the values 10, 10,
// 10.
GeneratorGroup::GeneratorGroup(const std::shared_ptr<LevelDesign>& design) : design(design) {
    for (std::int32_t i = 0; i < design->colorCount; ++i) {
        keys.push_back(static_cast<ItemColor>(i));
        values.push_back(10);
    }
}

std::string GeneratorGroup::ToString() const {
    // An extra entry of the base class is not written.
    std::string extType = ExtGroup ? std::string(ExtGroup->TypeName()) : std::string();
    std::string text = Utils::ObjectToJson({
        {"id", JsonFieldType::Int, std::int64_t{id}},
        {"number", JsonFieldType::Int, std::int64_t{number}},
        {"keys", JsonFieldType::String, ColorListToJson(keys)},
        {"values", JsonFieldType::String, IntListToJson(values)},
        {"ExtGroupType", JsonFieldType::String, extType},
    });
    // Reopens the object to append the nested entry. With an empty type name only the empty
    // ExtGroupType is written.
    if (!extType.empty()) {
        text.pop_back();
        text += ",\"ExtGroup\":" + ExtGroup->ToString() + "}";
    }
    return text;
}

std::shared_ptr<GeneratorGroup> GeneratorGroup::DeepCopy() const {
    auto copy = std::make_shared<GeneratorGroup>(*this);
    // The member-wise copy would share the extra entry with the source, so it is cloned.
    copy->ExtGroup = ExtGroup ? ExtGroup->DeepCopy() : nullptr;
    return copy;
}
