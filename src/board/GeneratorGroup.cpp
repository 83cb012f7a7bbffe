/*
 * Draws element codes by weighted random choice and writes the group as JSON. Init turns keys and
 * values into ColorWeight and then ColorRatio, which the draws read, so it has to run before them.
 * An extra entry takes part through its weight: it enlarges the sum, and draws past the colours'
 * shares can fall to it.
 */
#include "board/GeneratorGroup.h"

#include "board/IGeneratorGroup.h"
#include "board/LevelDesign.h"
#include "board/Utils.h"
#include "engine/Random.h"

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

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
    if (!extType.empty()) {
        // Takes off the closing brace so that the extra entry goes in as a nested object, not as a
        // quoted string.
        text.pop_back();
        text += ",\"ExtGroup\":" + ExtGroup->ToString() + "}";
    }
    return text;
}

std::shared_ptr<GeneratorGroup> GeneratorGroup::DeepCopy() const {
    auto copy = std::make_shared<GeneratorGroup>(*this);
    // The copy constructor shares the extra entry, and Init writes its elementId, so the copy
    // needs its own.
    copy->ExtGroup = ExtGroup ? ExtGroup->DeepCopy() : nullptr;
    return copy;
}

void GeneratorGroup::ListToDictionary() { GenerationRules::Align(keys, values, ColorWeight); }

void GeneratorGroup::Init() {
    if (Inited) return;
    ListToDictionary();
    Inited = true;
    for (const auto& [colour, w] : ColorWeight) weight += static_cast<float>(w);
    if (ExtGroup && ExtGroup->ExtWeight() > 0) {
        // Three colours at 10 and an extra at 10 make 40, so the colours cover 0.75 of the range
        // and the rest is the extra's.
        weight += static_cast<float>(ExtGroup->ExtWeight());
        if (LevelDesign::selected) ExtGroup->elementId = LevelDesign::selected->generatorExtension.elementId;
        ExtGroup->Init();
    }
    ColorRatio = GenerationRules::Ratios(ColorWeight, weight);
}

ItemColor GeneratorGroup::GenerateItemColor() {
    ItemColor colour = ItemColor::Unknown;
    if (!GenerationRules::PickColor(ColorRatio, engine::Random::Range(0.0f, 1.0f), colour)) return ItemColor::Unknown;
    return colour;
}

std::int32_t GeneratorGroup::GenerateSingle(std::int32_t& total, bool includeExt) {
    bool extUsable = includeExt && ExtGroup && ExtGroup->ExtWeight() > 0;
    // Level data is checked to give a usable colour; a group without one never spins for ever.
    if (ColorRatio.empty() && !extUsable) return simpleChipId * 1000;
    for (;;) {
        ItemColor colour = ItemColor::Unknown;
        if (GenerationRules::PickColor(ColorRatio, engine::Random::Range(0.0f, 1.0f), colour))
            return simpleChipId * 1000 + static_cast<std::int32_t>(colour);
        // Without budget the loop draws again, which leaves the extra's share to the colours in
        // proportion to their weights.
        bool budget = LevelDesign::selected && LevelDesign::selected->generatorExtension.amount > 0;
        if (extUsable && budget) {
            total += 1;
            return ExtGroup->GenerateSingle();
        }
        // With no colour to draw and no budget, another round could not end the loop.
        if (ColorRatio.empty()) return simpleChipId * 1000;
    }
}

std::vector<std::int32_t> GeneratorGroup::Generate(std::int32_t count, std::int32_t& total) {
    std::vector<std::int32_t> list;
    // A negative count would become a huge size in the cast.
    if (count > 0) list.reserve(static_cast<size_t>(count));
    int dropped = 0;
    while (static_cast<std::int32_t>(list.size()) < count) {
        std::int32_t code = GenerateSingle(total, true);
        // dropped runs over the whole call, so after 10000 drops each further one adds a plain
        // chip and the list still fills.
        if (code > 0) {
            list.push_back(code);
        } else if (++dropped > 10000) {
            // An extra entry without an element and no colour to fall back on.
            list.push_back(simpleChipId * 1000);
        }
    }
    return list;
}
