/*
 * Draws the board's background from clones of one template: one clone for each cell, and one for
 * each corner where filled and empty places meet. Build fills coors first, because CornerMask
 * reads it, then loads the template, places the clones and recycles the template. Positions come
 * from FieldAssistant, whose offsets must be set before Build runs.
 */
#include "board/DisplayCell.h"

#include <exception>

#include "assets/Res.h"
#include "board/FieldAssistant.h"
#include "board/SkeletonAnimInstance.h"
#include "core/ObjectCommon.h"
#include "engine/CloneNode.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

namespace Match3::Display {

using Vexmor::GameCore::FieldAssistant;
using Vexmor::GameCore::int2;

namespace {
engine::Vec3 CellCentre(const int2& at) {
    FieldAssistant* field = FieldAssistant::main();
    return field ? field->GetSlotPostion(at) : engine::Vec3{};
}

engine::Node* Copy(engine::Node& source, engine::Node* parent, const std::string& skin, engine::Vec3 at, float scale,
                   const std::string& name) {
    engine::Node* copy = engine::CloneNode(source, parent);
    ObjectCommon::SetObjectAndChildrenLayer(copy, DisplayCell::kSlotLayer);
    if (auto* anim = copy->GetComponent<Vexmor::GameCore::SkeletonAnimInstance>()) {
        anim->Init();
        anim->SetSkin(skin);
    }
    copy->SetLocalPosition(at);
    copy->SetLocalScale({scale, scale, 1});
    copy->SetName(name);
    return copy;
}
}  // namespace

// Adds 1 for (i-1, j), 2 for (i, j), 4 for (i, j-1) and 8 for (i-1, j-1). A lone cell at (0, 0)
// gives 2 at corner (0, 0), 1 at (1, 0), 4 at (0, 1) and 8 at (1, 1).
std::int32_t DisplayCell::CornerMask(std::int32_t i, std::int32_t j) const {
    auto at = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < static_cast<std::int32_t>(coors.size()) &&
               y < static_cast<std::int32_t>(coors[static_cast<size_t>(x)].size()) &&
               coors[static_cast<size_t>(x)][static_cast<size_t>(y)] == 1;
    };
    std::int32_t mask = 0;
    if (i > 0 && at(i - 1, j)) mask += 1;
    if (at(i, j)) mask += 2;
    if (j > 0 && at(i, j - 1)) mask += 4;
    if (i > 0 && j > 0 && at(i - 1, j - 1)) mask += 8;
    return mask;
}

void DisplayCell::Build(std::int32_t w, std::int32_t h, const std::vector<int2>& cells, engine::Node* parent,
                        const std::string& templateName, int sortingOrder) {
    slots = cells;
    width = w;
    height = h;
    // Corners run up to w and h inclusive, so the extra column and row stay 0 and stand for the
    // empty border.
    coors.assign(static_cast<size_t>(w + 1), std::vector<std::int32_t>(static_cast<size_t>(h + 1), 0));
    for (const int2& at : cells)
        if (at.x >= 0 && at.y >= 0 && at.x < w && at.y < h) coors[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)] = 1;

    engine::Node* tpl = nullptr;
    try {
        tpl = Framework::Asset::Res::LoadResource<engine::Node>(kCellFolder + templateName, true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DisplayCell: ") + e.what());
    }
    if (!tpl) {
        engine::Log::Error("DisplayCell: no cell template " + kCellFolder + templateName);
        return;
    }
    // Set before cloning, so that the copies start with this order.
    if (auto* renderer = tpl->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = sortingOrder;

    for (const int2& at : cells)
        Copy(*tpl, parent, "15", CellCentre(at), 0.66f, "cell_" + std::to_string(at.x) + "_" + std::to_string(at.y));
    for (std::int32_t i = 0; i <= w; ++i) {
        for (std::int32_t j = 0; j <= h; ++j) {
            const std::int32_t mask = CornerMask(i, j);
            // 0 means no cell touches the corner and 15 means all four do; neither lies on an
            // outline.
            if (mask < 1 || mask > 14) continue;
            const engine::Vec3 a = CellCentre(int2(i, j));
            // The midpoint of two diagonal cell centres is their shared corner. For i = 0 the
            // centres lie half a pitch to either side of the board's left edge, so the average
            // falls on it.
            const engine::Vec3 b = CellCentre(int2(i - 1, j - 1));
            Copy(*tpl, parent, std::to_string(mask), (a + b) * 0.5f, 0.65f, "cell_mask_" + std::to_string(mask));
        }
    }
    Framework::Asset::Res::Recycle(tpl);
}

}  // namespace Match3::Display
