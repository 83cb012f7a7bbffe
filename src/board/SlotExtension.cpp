/*
 * Moves cell extension records and level parameters into and out of XML. Writing nests a record's
 * parameters under its own slot element; reading collects into local lists first and touches the
 * target data only after the last element that can fail. Parameters are held by shared pointer, so
 * cloning needs its own copying step.
 */
#include "board/SlotExtension.h"

#include <pugixml.hpp>

#include "board/LevelFileError.h"

using Vexmor::GameCore::int2;

namespace {

ParameterList ReadParameters(pugi::xml_node element, const char* childName) {
    ParameterList list;
    for (pugi::xml_node child : element.children(childName)) {
        auto p = std::make_shared<LevelParameter>(std::string());
        p->Deserialize(child);
        list.push_back(std::move(p));
    }
    return list;
}

}  // namespace

std::shared_ptr<SlotExtension> SlotExtension::Clone() const {
    auto copy = std::make_shared<SlotExtension>(*this);
    copy->parameters = CloneParameters(parameters);
    return copy;
}

void SlotExtension::Serialize(pugi::xml_node element) const {
    element.append_attribute("coord").set_value(coord.ToString().c_str());
    for (const auto& p : parameters) p->Serialize(element.append_child("param"));
}

void SlotExtension::Deserialize(pugi::xml_node element) {
    pugi::xml_attribute c = element.attribute("coord");
    if (!c) throw LevelFileError("slot: missing \"coord\"");
    int2 newCoord;
    try {
        newCoord = int2::Parse(c.value());
    } catch (const std::exception& e) {
        // Rethrowing gives a malformed coordinate the same error type as a missing one.
        throw LevelFileError(std::string("slot: ") + e.what());
    }
    ParameterList read = ReadParameters(element, "param");
    coord = newCoord;
    // Read parameters go after the ones already held, so reading into a used record keeps the old
    // ones.
    for (auto& p : read) parameters.push_back(std::move(p));
}

void SlotExtension::SerializeInfo(pugi::xml_node element, const std::vector<std::shared_ptr<SlotExtension>>& slots,
                                  const ParameterList& levelParameters) {
    pugi::xml_node info = element.append_child("info");
    for (const auto& s : slots) s->Serialize(info.append_child("slot"));
    for (const auto& p : levelParameters) p->Serialize(info.append_child("level"));
}

void SlotExtension::DeserializeInfo(pugi::xml_node element, std::vector<std::shared_ptr<SlotExtension>>& slots,
                                    ParameterList& levelParameters) {
    // Without an "info" child pugixml yields an empty node, both reads find nothing, and the
    // caller's lists stay as they are.
    pugi::xml_node info = element.child("info");
    std::vector<std::shared_ptr<SlotExtension>> readSlots;
    for (pugi::xml_node child : info.children("slot")) {
        // The zero coordinate is a placeholder; Deserialize replaces it or throws.
        auto s = std::make_shared<SlotExtension>(int2::zero);
        s->Deserialize(child);
        readSlots.push_back(std::move(s));
    }
    ParameterList readLevel = ReadParameters(info, "level");
    for (auto& s : readSlots) slots.push_back(std::move(s));
    for (auto& p : readLevel) levelParameters.push_back(std::move(p));
}
