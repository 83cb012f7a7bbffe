#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/LevelParameter.h"
#include "board/int2.h"

namespace pugi {
class xml_node;
}

// Extension data of one cell; exchanged as XML, never part of a level file.
class SlotExtension final {
public:
    explicit SlotExtension(const Vexmor::GameCore::int2& coord) : coord(coord) {}

    Vexmor::GameCore::int2 coord;
    ParameterList parameters;

    LevelParameter& operator[](const std::string& name) { return FindOrAddParameter(parameters, name); }
    bool HasParameter(const std::string& name) const { return FindParameter(parameters, name) != nullptr; }

    // The record with a new list of copied parameters.
    std::shared_ptr<SlotExtension> Clone() const;

    // coord="(x, y)" and one "param" child per parameter.
    void Serialize(pugi::xml_node element) const;
    // Throws LevelFileError for a bad coord or parameter; then nothing is changed.
    void Deserialize(pugi::xml_node element);

    // An "info" child holding a "slot" element per cell and then a "level" element per parameter.
    static void SerializeInfo(pugi::xml_node element, const std::vector<std::shared_ptr<SlotExtension>>& slots,
                              const ParameterList& levelParameters);
    // Reads the "info" child back, appending to the lists only when all of it reads.
    static void DeserializeInfo(pugi::xml_node element, std::vector<std::shared_ptr<SlotExtension>>& slots,
                                ParameterList& levelParameters);
};
