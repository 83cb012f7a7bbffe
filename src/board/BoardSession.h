#pragma once

#include <memory>
#include <vector>

#include "board/ItemColor.h"
#include "board/area.h"

class LevelDesign;

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// What the board asks of the running session; the session sets current while it runs.
class BoardSession {
public:
    virtual ~BoardSession() = default;

    virtual bool isPlaying() const = 0;
    virtual bool beginGravity() const = 0;
    // The whole level rectangle, and the part in play.
    virtual area designArea() const = 0;
    virtual area activeArea() const = 0;
    virtual void AddScorePoint(int score) = 0;
    // A bomb explosion reached a cell.
    virtual void CountBoostEffect() {}
    // The level rule's flags: a shuffle or a pull-together into a special chip is running.
    virtual bool shuffling() const { return false; }
    virtual bool combinating() const { return false; }
    // The values of the session's colour mask, which plain chips without a colour pick from.
    virtual std::vector<ItemColor> maskColors() const { return {}; }
    // The design the board is built from; null falls back to LevelDesign::selected.
    virtual std::shared_ptr<LevelDesign> fieldDesign() const { return nullptr; }
    // Makes the session's goal objects under the board's folder while the board is built.
    virtual void CreateGoals(engine::Node* /*sceneFolder*/) {}

    static inline BoardSession* current = nullptr;
};

}  // namespace Vexmor::GameCore
