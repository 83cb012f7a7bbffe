#pragma once

#include <exception>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Node;
}
class LevelRule;

namespace Vexmor::GameCore {

class ISlotContent;
class Slot;

// A content only some level rules may use.
class ILevelRuleExclusive {
public:
    virtual ~ILevelRuleExclusive() = default;
    virtual bool IsCompatibleWith(const LevelRule* rule) const = 0;
};

// What every piece shares: the neighbour tests, the layer display, the effect-and-sound cue and the
// error line of a failed destruction.
class PieceProtocol final {
public:
    // The tests every reacting piece makes of a content that is about to be destroyed: destroyed by a
    // match, a chip, in the piece's cell or one sharing a side with it; with skipBombs, not a bomb.
    static bool IsMatchedNeighbour(const Slot* own, const ISlotContent* content, bool skipBombs = true);

    // Object i is shown exactly when layer is i + 1; at 0 layers all are hidden.
    static void ShowLayer(const std::vector<engine::Ref<engine::Node>>& layerObjects, int layer);

    // Cue `row` of the effect-and-sound table: its sound once, and its effect for `seconds` (given back
    // when its time is over) under `parent` at local zero with unit scale. A missing row, sound or
    // template does nothing (the row is reported once). `effectSuffix` is added to the effect's name
    // (a colour, a layer). Returns the effect, or null.
    static engine::Node* PlayCue(int row, float seconds, engine::Node* parent, bool withSound = true,
                                 bool withEffect = true, const std::string& effectSuffix = {});
    // The sound half of a cue alone.
    static void PlayCueSound(int row);

    // "ISlotContent Sub Class Destroying Error:" with the exception, on the match error log.
    static void LogDestroyingError(const std::exception& e);
};

}  // namespace Vexmor::GameCore
