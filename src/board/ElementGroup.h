#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IGeneratorGroup;
class LevelDesign;

// A weighted list of element entries; a cell of the level picks one when the board is built.
class ElementGroup final {
public:
    std::int32_t id = 0;
    std::int32_t number = 0;
    std::weak_ptr<LevelDesign> design;
    std::vector<std::shared_ptr<IGeneratorGroup>> elements;

    // Filled on first use during a session.
    std::vector<std::int32_t> weights;
    std::vector<float> ratios;
    bool isInit = false;
    std::int32_t sumWeight = 0;
    // Each entry's cumulative upper bound, in insertion order.
    std::vector<std::pair<float, std::shared_ptr<IGeneratorGroup>>> randomElement;
    std::shared_ptr<IGeneratorGroup> _generatorGroup;

    const std::shared_ptr<IGeneratorGroup>& GeneratorGroup() const { return _generatorGroup; }
    std::string GetName() const { return "ElementGroup_" + std::to_string(number); }

    // The cumulative shares of the entries; runs once, and not at all without entries.
    void Init();
    // The code of an entry picked by weight (kept in _generatorGroup); 21001 when none is picked.
    std::int32_t GenerateSinagle();
    // The level file form; "elements" only when there are some.
    std::string ToString() const;
    std::shared_ptr<ElementGroup> DeepCopy() const;
};
