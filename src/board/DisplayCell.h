#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/int2.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace Match3::Display {

// The animated background under the board's cells, with masks on the outline's corners.
class DisplayCell final : public engine::Component {
public:
    static inline const std::string kCellFolder = "Match3Submodule/Export/Match/LevelPrefabs/Cell/";
    static constexpr int kSlotLayer = 10;

    std::vector<Vexmor::GameCore::int2> slots;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // (width + 1) columns of (height + 1) entries: 1 where a cell exists.
    std::vector<std::vector<std::int32_t>> coors;
    std::map<Vexmor::GameCore::int2, engine::Ref<engine::Node>> _cells;

    void Build(std::int32_t w, std::int32_t h, const std::vector<Vexmor::GameCore::int2>& cells, engine::Node* parent,
               const std::string& templateName, int sortingOrder);
    // The corner mask of the corner shared by (i-1, j-1), (i, j-1), (i-1, j) and (i, j).
    std::int32_t CornerMask(std::int32_t i, std::int32_t j) const;
};

}  // namespace Match3::Display
