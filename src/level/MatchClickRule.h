#pragma once

#include "level/LevelRule.h"

// The tap rule: a tap on a group of touching chips of one colour destroys it.
class MatchClickRule : public LevelRule {
public:
    // AllUnkonwn: the colours no neighbour has. EvenSlots, OddSlots: one random colour of the list (of
    // the neighbours' colours when the list is empty). EvenFinal: null.
    std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>& colors,
                                                          const NeighbourColors& neighbours,
                                                          GenerationType type) override;
};
