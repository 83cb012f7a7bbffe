/*
 * Picks an element code at random by weight. Init turns the weights into rising upper bounds
 * between 0 and 1, and GenerateSinagle takes the first bound above a random draw and remembers its
 * entry. Init has to come first, since without bounds the result is the fallback code.
 */
#include "board/ElementGroup.h"

#include <algorithm>

#include "board/IGeneratorGroup.h"
#include "board/Utils.h"
#include "engine/Random.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

std::string ElementGroup::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"id", JsonFieldType::Int, std::int64_t{id}},
        {"number", JsonFieldType::Int, std::int64_t{number}},
    });
    if (elements.empty()) return text;
    text.pop_back();
    text += ",\"elements\":[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += ',';
        text += elements[i]->ToString();
    }
    text += "]}";
    return text;
}

std::shared_ptr<ElementGroup> ElementGroup::DeepCopy() const {
    // The member copy also carries isInit, sumWeight and the bounds, so the copy of an initialised
    // group needs no new Init.
    auto copy = std::make_shared<ElementGroup>(*this);
    // Entries shared between the lists stay shared in the copy.
    auto copyOf = [&, copies = std::vector<std::pair<const IGeneratorGroup*, std::shared_ptr<IGeneratorGroup>>>()](
                      const std::shared_ptr<IGeneratorGroup>& entry) mutable -> std::shared_ptr<IGeneratorGroup> {
        if (!entry) return nullptr;
        for (auto& [source, made] : copies)
            if (source == entry.get()) return made;
        copies.emplace_back(entry.get(), entry->DeepCopy());
        return copies.back().second;
    };
    for (auto& e : copy->elements) e = copyOf(e);
    for (auto& [key, e] : copy->randomElement) e = copyOf(e);
    copy->_generatorGroup = copyOf(_generatorGroup);
    return copy;
}

void ElementGroup::Init() {
    // An empty group leaves isInit false, so entries added later can still be initialised.
    if (isInit || elements.empty()) return;
    for (const auto& entry : elements)
        if (entry) sumWeight += entry->ExtWeight();
    randomElement.clear();
    float key = 0;
    if (sumWeight > 0) {
        for (const auto& entry : elements) {
            if (!entry) continue;
            // Weights 1 and 3 sum to 4, giving shares 0.25 and 0.75 and bounds 0.25 and 1.
            float share = static_cast<float>(entry->ExtWeight()) / static_cast<float>(sumWeight);
            if (share <= 0) continue;
            key += share;
            // A share too small to move the float sum repeats the last key; the later entry then
            // takes that place.
            auto same = std::find_if(randomElement.begin(), randomElement.end(), [&](const auto& p) { return p.first == key; });
            if (same != randomElement.end())
                same->second = entry;
            else
                randomElement.emplace_back(key, entry);
        }
    }
    isInit = true;
}

std::int32_t ElementGroup::GenerateSinagle() {
    float r = engine::Random::Range(0.0f, 1.0f);
    for (const auto& [key, entry] : randomElement) {
        // With bounds 0.25 and 1, a draw of 0.1 takes the first entry and a draw of exactly 0.25
        // the second.
        if (key > r) {
            _generatorGroup = entry;
            return entry->GenerateSingle();
        }
    }
    // Reached without bounds or when the draw is not below the last one; _generatorGroup then
    // keeps its earlier entry.
    return 21001;
}
