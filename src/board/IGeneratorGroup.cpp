/*
 * Turns weighted entries into element ids and writes entries as level text. For a coloured entry,
 * the first GenerateSingle runs Init, which fits the colour list to the selected level, sums the
 * weights and turns them into cumulative shares; each draw then takes the first colour whose share
 * lies above a random number. The shares are kept, so edits to keys or values after Init do not
 * change the draw.
 */
#include "board/IGeneratorGroup.h"

#include <algorithm>

#include "board/LevelDesign.h"
#include "board/Utils.h"
#include "engine/Random.h"
#include "tables/TableMatchElement.h"

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

std::string IntListToJson(const std::vector<std::int32_t>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(list[i]);
    }
    out += ']';
    return out;
}

std::string ColorListToJson(const std::vector<ItemColor>& list) {
    std::vector<std::int32_t> values;
    values.reserve(list.size());
    for (ItemColor c : list) values.push_back(static_cast<std::int32_t>(c));
    return IntListToJson(values);
}

std::string IGeneratorGroup::ToString() const {
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{ExtWeight()}},
    });
}

// The copy is built by hand because the protected copy constructor is out of reach of make_shared.
std::shared_ptr<IGeneratorGroup> IGeneratorGroup::DeepCopy() const {
    auto copy = std::make_shared<IGeneratorGroup>(elementId);
    copy->number = number;
    return copy;
}

std::string IGeneratorGroup::GetName() const {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row && row->name ? *row->name : std::string();
}

std::string EleColorWeightGroup::ToString() const {
    // Both lists go in as String fields holding array text. The computed shares are left out; Init
    // can rebuild them.
    return Utils::ObjectToJson({
        {"thisType", JsonFieldType::String, std::string(TypeName())},
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"ExtWeight", JsonFieldType::Int, std::int64_t{_ExtWeight}},
        {"keys", JsonFieldType::String, ColorListToJson(keys)},
        {"values", JsonFieldType::String, IntListToJson(values)},
    });
}

// Copies Inited and the shares too, so a copy of an initialised entry skips Init.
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

namespace GenerationRules {

void Align(std::vector<ItemColor>& keys, std::vector<std::int32_t>& values, std::map<ItemColor, std::int32_t>& weights) {
    const auto& level = LevelDesign::selected;
    if (level) {
        auto count = static_cast<size_t>(std::max(level->colorCount, 0));
        // With 4 colours and keys {0, 2}, the loop adds 1 and 3 at weight 10, giving {0, 2, 1, 3}.
        // Both lists should be equally long on entry, since a key and its weight are paired by
        // index.
        if (keys.size() < count) {
            for (size_t i = 0; i < count; ++i) {
                auto colour = static_cast<ItemColor>(i);
                if (std::find(keys.begin(), keys.end(), colour) != keys.end()) continue;
                keys.push_back(colour);
                values.push_back(10);
            }
        } else if (keys.size() > count) {
            keys.resize(count);
            if (values.size() > count) values.resize(count);
        }
    }
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) weights[keys[i]] = values[i];
}

// Weights 10, 30, 0 and 60 with total 100 give 0.1, 0.4, no entry and 1.0; a colour without an
// entry cannot be drawn.
std::map<ItemColor, float> Ratios(const std::map<ItemColor, std::int32_t>& weights, float total) {
    std::map<ItemColor, float> ratios;
    if (total <= 0) return ratios;
    float running = 0;
    // std::map walks the colours in value order, which is the order of the shares.
    for (const auto& [colour, weight] : weights) {
        if (weight <= 0) continue;
        running += static_cast<float>(weight) / total;
        ratios[colour] = running;
    }
    return ratios;
}

// With shares 0.1, 0.4 and 1.0, r = 0.25 skips the first and picks the second. The order of
// physiscalColors must follow the rising shares, or a later colour would take the range of an
// earlier one.
bool PickColor(const std::map<ItemColor, float>& ratios, float r, ItemColor& out) {
    for (ItemColor colour : Vexmor::GameCore::ItemColorUtils::physiscalColors) {
        auto it = ratios.find(colour);
        if (it != ratios.end() && r < it->second) {
            out = colour;
            return true;
        }
    }
    return false;
}

}  // namespace GenerationRules

void EleColorWeightGroup::Init() {
    // The guard keeps weight, which is added to and not zeroed here, from counting the same list
    // twice.
    if (Inited) return;
    GenerationRules::Align(keys, values, ColorWeight);
    Inited = true;
    for (const auto& [colour, w] : ColorWeight) weight += static_cast<float>(w);
    ColorRatio = GenerationRules::Ratios(ColorWeight, weight);
}

std::int32_t EleColorWeightGroup::GenerateSingle() {
    Init();
    // Level data is checked to give a usable colour; without one the first colour stands in.
    if (ColorRatio.empty()) return elementId * 1000;
    ItemColor colour = ItemColor::Red;
    // Draws again when r is not below any share, as rounding can leave the last one just under 1.
    while (!GenerationRules::PickColor(ColorRatio, engine::Random::Range(0.0f, 1.0f), colour)) {
    }
    // Element 12 with colour 3 gives 12003.
    return elementId * 1000 + static_cast<std::int32_t>(colour);
}

std::int32_t EleLayerWeightGroup::GetLayerWeight() const {
    float r = engine::Random::Range(0.0f, 1.0f);
    float total = static_cast<float>(openWeight) + static_cast<float>(closeWeight);
    if (total <= 0) return -1;
    float open = static_cast<float>(openWeight) / total;
    // Weights 30 and 70 make the open share 0.3: r = 0.2 gives 1 and r = 0.5 gives 0.
    if (r < open) return 1;
    if (r < open + static_cast<float>(closeWeight) / total) return 0;
    return -1;
}
