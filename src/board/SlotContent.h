#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/LevelParameter.h"

// One object in a cell of a level: the board makes it from the template of that name.
class SlotContent final {
public:
    enum class Type : std::int32_t { Chip = 0, ChipModifier = 1, BlockGroup = 2, Block = 3, Modifier = 4, Cage = 5, Unknown = 6 };

    // The layer comes from the element's row of the match-element table, 1 without a row.
    SlotContent(std::string name, std::int32_t elementId, Type type);
    SlotContent(std::string name, std::int32_t elementId, Type type, std::int32_t layer);

    std::string name;
    std::int32_t elementId;
    Type type;
    std::optional<std::string> sign;
    std::optional<std::string> modifier;
    std::int32_t layer;
    ParameterList parameters;

    // The first parameter of that name; a missing one is added with the defaults.
    LevelParameter& operator[](const std::string& parameterName) { return FindOrAddParameter(parameters, parameterName); }
    bool HasParameter(const std::string& parameterName) const { return FindParameter(parameters, parameterName) != nullptr; }

    // The record with a new list of copied parameters.
    std::shared_ptr<SlotContent> Clone() const;
    std::shared_ptr<SlotContent> DeepCopy() const;
    std::string ToString() const;

    static std::string_view TypeName(Type type);
    // A member name, or a member's decimal value.
    static std::optional<Type> TypeFromName(std::string_view text);
};
