#include "level/MatchClickRule.h"

#include "engine/Random.h"

using Vexmor::GameCore::ItemColor;

std::optional<std::vector<ItemColor>> MatchClickRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                                                      const NeighbourColors& neighbours,
                                                                      GenerationType type) {
    switch (type) {
        case GenerationType::AllUnkonwn: {
            std::vector<ItemColor> out;
            for (ItemColor c : colors) {
                bool taken = false;
                for (const auto& [side, n] : neighbours) taken = taken || n == c;
                if (!taken) out.push_back(c);
            }
            return out;
        }
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            std::vector<ItemColor> pool = colors;
            if (pool.empty())
                for (const auto& [side, n] : neighbours) pool.push_back(n);
            if (pool.empty()) return std::vector<ItemColor>{};
            return std::vector<ItemColor>{pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]};
        }
        case GenerationType::EvenFinal: break;
    }
    return std::nullopt;
}
