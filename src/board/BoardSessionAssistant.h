#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "board/SceneAssistant.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

class SlotGenerator;

// The part of the session assistant the board reaches: the column generators and the refill pass
// that feeds them every 0.02 s. A pass counts the free cells under each generator, asks the
// generator's group for as many codes and keeps the extension elements within the level's limits.
// The session assistant (level/) derives from it; a board on its own can run one directly.
class BoardSessionAssistant : public SceneAssistant<BoardSessionAssistant> {
public:
    using DropListener =
        std::function<void(const std::map<int, int>& emptyCounts, const std::map<int, engine::Ref<SlotGenerator>>& generators)>;

    static constexpr double kInterval = 0.02;

    // Column to generator, made with the first registration.
    std::optional<std::map<int, engine::Ref<SlotGenerator>>> slotGenerators;
    std::map<int, std::vector<std::int32_t>> newElements;
    std::map<int, int> emptyCounts;
    std::vector<DropListener> OnDrop;
    // Draws of the extension top-up: a generator of its own, seeded from the engine's source by the
    // first top-up after the refill starts.
    std::optional<std::mt19937> random;

    // False, and nothing recorded, when the column already has a generator.
    bool registerSlotGenerator(int colum, SlotGenerator* generator);
    // Lowers the extension budget by the extension elements already on the board, then runs the
    // refill routine. Called once by the session start.
    virtual void StartGenerator();
    engine::Routine Routine();
    // One pass; true when codes were handed to generators. Nothing while the component is disabled.
    bool Pass();
    static void modifyExtElementCount(int max, int min, int amount, int newExt, int oldExt, int& reduceCount,
                                      int& addCount);
    static std::int32_t recoverElementId(std::int32_t elementId) { return elementId < 1000 ? elementId : elementId / 1000; }
    // Writes value at the given positions, counted from 0 across all the lists one after the other.
    static void setListListValue(std::vector<std::vector<std::int32_t>>& lists, std::vector<int> positions,
                                 std::int32_t value);
    void saveDropObj(int) {}
    // Forgets the generators, the pass's lists, listeners and top-up generator.
    void ClearGenerators();
};

}  // namespace Vexmor::GameCore
