#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/ItemColor.h"

class IGeneratorGroup;
class LevelDesign;

// The colour weights of the plain chips a column generator drops, with an optional extra entry.
class GeneratorGroup final {
public:
    GeneratorGroup() = default;
    // The design's colours 0 to colorCount - 1, each at weight 10.
    explicit GeneratorGroup(const std::shared_ptr<LevelDesign>& design);

    std::int32_t id = 0;
    std::int32_t number = 0;
    std::weak_ptr<LevelDesign> design;
    std::shared_ptr<IGeneratorGroup> ExtGroup;
    std::vector<Vexmor::GameCore::ItemColor> keys;
    std::vector<std::int32_t> values;  // weights, parallel to keys

    // Filled on first use during a session.
    bool Inited = false;
    std::map<Vexmor::GameCore::ItemColor, float> ColorRatio;
    std::map<Vexmor::GameCore::ItemColor, std::int32_t> ColorWeight;
    float weight = 0;
    std::int32_t simpleChipId = 21;

    std::string GetName() const { return "GeneratorGroup_" + std::to_string(number); }

    // Aligns the colours with the level being played and works out the shares; runs once.
    void Init();
    // One colour by weight; Unknown when the draw lands past every colour.
    Vexmor::GameCore::ItemColor GenerateItemColor();
    // One element code: a plain chip (21 x 1000 + colour) or, when includeExt allows it and the
    // level's extension budget lasts, the extra entry's element (total counts those).
    std::int32_t GenerateSingle(std::int32_t& total, bool includeExt);
    // count codes; codes of 0 or below are dropped but still counted in total.
    std::vector<std::int32_t> Generate(std::int32_t count, std::int32_t& total);
    // keys and values aligned with the level's colour count, then ColorWeight filled from them.
    void ListToDictionary();
    // The level file form.
    std::string ToString() const;
    std::shared_ptr<GeneratorGroup> DeepCopy() const;
};
