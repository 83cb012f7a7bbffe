/*
 * Turns the raw colour numbers into a colour cycle, writes the settings as JSON and copies them.
 * The nested generator group is held by shared pointer, so a plain member copy would share it.
 */
#include "board/DiscolorElementExtension.h"

#include "board/GeneratorGroup.h"
#include "board/IGeneratorGroup.h"
#include "board/Utils.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

DiscolorElementExtension::DiscolorElementExtension() : discolorElementOfGroup(std::make_shared<GeneratorGroup>()) {}

std::optional<std::vector<Vexmor::GameCore::ItemColor>> DiscolorElementExtension::RandomItemColorList() const {
    // The count only switches the cycle on or off; it does not limit how many entries are read.
    if (randomListCount <= 0 || randomList.empty()) return std::nullopt;
    std::vector<Vexmor::GameCore::ItemColor> colours;
    // Other values are dropped: {1, 9, 3} gives colours 1 and 3.
    for (std::int32_t value : randomList)
        if (value >= 0 && value <= 5) colours.push_back(static_cast<Vexmor::GameCore::ItemColor>(value));
    return colours;
}

std::shared_ptr<DiscolorElementExtension> DiscolorElementExtension::DeepCopy() const {
    auto copy = std::make_shared<DiscolorElementExtension>(*this);
    copy->discolorElementOfGroup = discolorElementOfGroup ? discolorElementOfGroup->DeepCopy() : nullptr;
    return copy;
}

std::string DiscolorElementExtension::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"activeDiscolorRandom", JsonFieldType::String, std::string(activeDiscolorRandom ? "True" : "False")},
        {"randomListCount", JsonFieldType::Int, std::int64_t{randomListCount}},
        {"randomList", JsonFieldType::String, IntListToJson(randomList)},
    });
    // Reopens the object so that the group goes in as nested JSON, not as a quoted string.
    text.pop_back();
    text += ",\"discolorElementOfGroup\":";
    text += discolorElementOfGroup ? discolorElementOfGroup->ToString() : GeneratorGroup().ToString();
    text += '}';
    return text;
}
