#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ItemColor.h"

class GeneratorGroup;

// Settings of a colour-changing chip, carried by every level parameter.
class DiscolorElementExtension final {
public:
    DiscolorElementExtension();

    bool activeDiscolorRandom = false;
    std::int32_t randomListCount = 0;
    std::vector<std::int32_t> randomList;  // colour values
    std::shared_ptr<GeneratorGroup> discolorElementOfGroup;

    // The cycle of colours: the entries of randomList that are chip colours (0 to 5), in order; none
    // when randomListCount is 0 or less or the list is empty.
    std::optional<std::vector<Vexmor::GameCore::ItemColor>> RandomItemColorList() const;

    std::shared_ptr<DiscolorElementExtension> DeepCopy() const;
    std::string ToString() const;
};
