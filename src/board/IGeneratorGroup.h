#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/ItemColor.h"

class LevelDesign;

// An entry of an element group, or a generator group's extra entry.
class IGeneratorGroup {
public:
    IGeneratorGroup() = default;
    explicit IGeneratorGroup(std::int32_t elementId) : elementId(elementId) {}
    virtual ~IGeneratorGroup() = default;

    std::int32_t elementId = 0;
    std::int32_t number = 0;

    virtual std::int32_t ExtWeight() const { return 0; }
    virtual void ExtWeight(std::int32_t) {}
    virtual std::int32_t GenerateSingle() { return elementId; }
    virtual void Init() {}

    // The name level files give the class ("thisType", "ExtGroupType"); empty for this base.
    virtual std::string_view TypeName() const { return {}; }
    // The level file form.
    virtual std::string ToString() const;
    virtual std::shared_ptr<IGeneratorGroup> DeepCopy() const;

    // The name of the element's table row.
    std::string GetName() const;

protected:
    IGeneratorGroup(const IGeneratorGroup&) = default;
    IGeneratorGroup& operator=(const IGeneratorGroup&) = default;
};

// Produces its element in one of several colours by weight.
class EleColorWeightGroup final : public IGeneratorGroup {
public:
    using IGeneratorGroup::IGeneratorGroup;

    std::int32_t _ExtWeight = 0;
    std::weak_ptr<LevelDesign> design;
    std::vector<Vexmor::GameCore::ItemColor> keys;
    std::vector<std::int32_t> values;  // weights, parallel to keys
    bool Inited = false;
    std::map<Vexmor::GameCore::ItemColor, float> ColorRatio;
    std::map<Vexmor::GameCore::ItemColor, std::int32_t> ColorWeight;
    float weight = 0;

    std::int32_t ExtWeight() const override { return _ExtWeight; }
    void ExtWeight(std::int32_t value) override { _ExtWeight = value; }
    // Aligns the colours with the level and works out the shares; runs once.
    void Init() override;
    // elementId x 1000 + a colour by weight.
    std::int32_t GenerateSingle() override;
    std::string_view TypeName() const override { return "EleColorWeightGroup"; }
    std::string ToString() const override;
    std::shared_ptr<IGeneratorGroup> DeepCopy() const override;
};

// Produces its element as it is.
class EleInnerWeightGroup final : public IGeneratorGroup {
public:
    using IGeneratorGroup::IGeneratorGroup;

    std::int32_t _ExtWeight = 0;

    std::int32_t ExtWeight() const override { return _ExtWeight; }
    void ExtWeight(std::int32_t value) override { _ExtWeight = value; }
    std::string_view TypeName() const override { return "EleInnerWeightGroup"; }
    std::string ToString() const override;
    std::shared_ptr<IGeneratorGroup> DeepCopy() const override;
};

// Produces its element, which starts open or closed by weight (pearls, shells).
class EleLayerWeightGroup final : public IGeneratorGroup {
public:
    using IGeneratorGroup::IGeneratorGroup;

    std::int32_t extWeight = 0;
    std::int32_t openWeight = 0;
    std::int32_t closeWeight = 0;

    std::int32_t ExtWeight() const override { return extWeight; }
    void ExtWeight(std::int32_t value) override { extWeight = value; }
    std::int32_t OpenWeight() const { return openWeight; }
    void OpenWeight(std::int32_t value) { openWeight = value; }
    std::int32_t CloseWeight() const { return closeWeight; }
    void CloseWeight(std::int32_t value) { closeWeight = value; }
    // 1 (open) or 0 (closed) by the two weights; -1 when the draw lands past both.
    std::int32_t GetLayerWeight() const;
    std::string_view TypeName() const override { return "EleLayerWeightGroup"; }
    std::string ToString() const override;
    std::shared_ptr<IGeneratorGroup> DeepCopy() const override;
};

namespace GenerationRules {
// The colour-list alignment shared by generator groups and colour-weighted entries: pads with the
// missing colours of the level at weight 10, cuts past the level's colour count (by position),
// then fills weights by colour (a repeated colour keeps its last weight).
void Align(std::vector<Vexmor::GameCore::ItemColor>& keys, std::vector<std::int32_t>& values,
           std::map<Vexmor::GameCore::ItemColor, std::int32_t>& weights);
// Cumulative share of each colour with a positive weight, in colour order.
std::map<Vexmor::GameCore::ItemColor, float> Ratios(const std::map<Vexmor::GameCore::ItemColor, std::int32_t>& weights,
                                                    float total);
// The first of the six colours whose ratio exceeds r, if any.
bool PickColor(const std::map<Vexmor::GameCore::ItemColor, float>& ratios, float r, Vexmor::GameCore::ItemColor& out);
}  // namespace GenerationRules

// "[0,1,2]"; the compact array text of colour and weight lists.
std::string IntListToJson(const std::vector<std::int32_t>& list);
std::string ColorListToJson(const std::vector<Vexmor::GameCore::ItemColor>& list);
