#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace Vexmor::GameCore {

class SlotGenerator;

// The column generators of the board and the refill pass that feeds them every 0.02 s: it counts
// the free cells under each generator, asks the generator's group for as many codes and keeps the
// extension elements within the level's limits. The session assistant hosts the routine.
class ColumnRefill final {
public:
    using DropListener =
        std::function<void(const std::map<int, int>& emptyCounts, const std::map<int, engine::Ref<SlotGenerator>>& generators)>;

    static constexpr double kInterval = 0.02;

    // Column to generator, made with the first registration.
    static inline std::optional<std::map<int, engine::Ref<SlotGenerator>>> slotGenerators;
    static inline std::map<int, std::vector<std::int32_t>> newElements;
    static inline std::map<int, int> emptyCounts;
    static inline std::vector<DropListener> OnDrop;
    // Draws of the extension top-up: a generator of their own, seeded from the engine's source by the
    // first top-up after the refill starts.
    static inline std::optional<std::mt19937> random;
    // The component running the refill; the pass and the generators do nothing while it is disabled.
    static inline engine::Ref<engine::Component> host;

    // False, and nothing recorded, when the column already has a generator.
    static bool registerSlotGenerator(int colum, SlotGenerator* generator);
    static bool IsEnabled();
    // Lowers the extension budget by the extension elements already on the board, then runs the
    // refill routine on the host.
    static void StartGenerator(engine::Component* owner);
    static engine::Routine Routine();
    // One pass; true when codes were handed to generators.
    static bool Pass();
    static void modifyExtElementCount(int max, int min, int amount, int newExt, int oldExt, int& reduceCount,
                                      int& addCount);
    static std::int32_t recoverElementId(std::int32_t elementId) { return elementId < 1000 ? elementId : elementId / 1000; }
    // Forgets the generators, the pass's lists, listeners and top-up generator.
    static void Clear();
};

}  // namespace Vexmor::GameCore
