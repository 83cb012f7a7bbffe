/*
 * Maps sorting layer names to their positions in one fixed list and back, falling back to index 0
 * and its name for input outside the list, so both directions give a result.
 */
#include "engine/SortingLayers.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {
const std::array<std::string, 5> kLayers{"Default", "Chips", "FightEffect", "Top", "UI"};
}

int SortingLayers::IdOf(const std::string& name) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    Log::Warning("unknown sorting layer \"" + name + "\", using \"" + kLayers[0] + "\"");
    return 0;
}

const std::string& SortingLayers::NameOf(int id) {
    return id >= 0 && id < static_cast<int>(kLayers.size()) ? kLayers[static_cast<size_t>(id)] : kLayers[0];
}

}  // namespace engine
