#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "board/int2.h"

namespace pugi {
class xml_node;
}

class DiscolorElementExtension;

// A named, typed value of a level record.
class LevelParameter final {
public:
    explicit LevelParameter(std::string name);

    std::string name;
    float Float = 0;
    Vexmor::GameCore::ItemColor ItemColor = Vexmor::GameCore::ItemColor::Unknown;
    Vexmor::GameCore::int2 Coordinate;
    std::string Text;
    std::int32_t Direction = 1;
    std::shared_ptr<DiscolorElementExtension> discolorExtension;

    // Float rounded to the nearest integer, halves to even.
    std::int32_t Int() const;
    void Int(std::int32_t value) { Float = static_cast<float>(value); }
    bool Bool() const { return Float == 1.0f; }
    void Bool(bool value) { Float = value ? 1.0f : 0.0f; }

    // Copies the record alone: the copy shares discolorExtension with this one.
    std::shared_ptr<LevelParameter> Clone() const;
    std::shared_ptr<LevelParameter> DeepCopy() const;

    // The level file form.
    std::string ToString() const;

    // <... name value coord color>Text</...>. Direction and discolorExtension are not carried.
    void Serialize(pugi::xml_node element) const;
    // Throws LevelFileError when an attribute is missing or not a number; then nothing is changed.
    void Deserialize(pugi::xml_node element);
};

using ParameterList = std::vector<std::shared_ptr<LevelParameter>>;

// The first parameter of that name; a missing one is made with the defaults and appended.
LevelParameter& FindOrAddParameter(ParameterList& parameters, const std::string& name);
// The first parameter of that name, or null; adds nothing.
const LevelParameter* FindParameter(const ParameterList& parameters, const std::string& name);
ParameterList CloneParameters(const ParameterList& parameters);
ParameterList DeepCopyParameters(const ParameterList& parameters);
// "[p,p,...]" in the level file form.
std::string ParametersToJson(const ParameterList& parameters);
