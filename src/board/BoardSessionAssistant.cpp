/*
 * Keeps the columns of the board supplied with new chips. Generators register by column, and
 * StartGenerator then launches a routine that calls Pass at a fixed interval. A pass counts the
 * free cells of each column, asks the column's group for codes, tells the listeners, corrects the
 * number of extension elements and hands the lists over. The passes share emptyCounts and
 * newElements, which are emptied and filled again by a pass that gets through its first checks.
 * StartGenerator counts chips on the board, so the board has to be filled before it runs.
 */
#include "board/BoardSessionAssistant.h"

#include <algorithm>

#include "board/BoardSession.h"
#include "board/GeneratorGroup.h"
#include "board/IChip.h"
#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace Vexmor::GameCore {

namespace {

// A cell is free only when it has no chip, no block and is not reported as occupied.
bool TakesChip(const Slot* slot) { return !slot->chip() && !slot->block() && !Slot::IsOccupied(slot); }

// Falls back to the selected level both when no session runs and when the session has no design of
// its own. The result can still be null, so callers check it.
std::shared_ptr<LevelDesign> SessionDesign() {
    std::shared_ptr<LevelDesign> level = BoardSession::current ? BoardSession::current->fieldDesign() : nullptr;
    return level ? level : LevelDesign::selected;
}

int CountOnBoard(std::int32_t elementId) {
    int n = 0;
    for (auto& [at, slot] : Slot::allActive)
        if (IChip* chip = slot->chip(); chip && chip->elementId == elementId) ++n;
    return n;
}

}  // namespace

bool BoardSessionAssistant::registerSlotGenerator(int colum, SlotGenerator* generator) {
    if (!slotGenerators) slotGenerators.emplace();
    auto& map = *slotGenerators;
    // A column whose stored reference is gone, or that holds this same generator, is simply
    // written again below.
    if (auto it = map.find(colum); it != map.end()) {
        SlotGenerator* old = it->second.Get();
        // A generator of an earlier board that went back to the pool no longer holds the column.
        if (old && old != generator && old->IsRegistered()) return false;
    }
    map[colum] = generator;
    return true;
}

void BoardSessionAssistant::StartGenerator() {
    random.reset();
    if (const auto& level = LevelDesign::selected) {
        // Taken by reference: the lowered amount stays in the selected level, so a second start
        // would subtract the chips again. With an amount of 10 and 3 such chips on the board, 7
        // remain.
        GeneratorExtension& ext = level->generatorExtension;
        if (ext.elementId > 0) ext.amount -= CountOnBoard(ext.elementId);
    }
    StartRoutine(Routine());
}

engine::Routine BoardSessionAssistant::Routine() {
    for (;;) {
        // The wait comes first, so the first pass runs one interval after the start, not at once.
        co_yield engine::WaitSeconds{kInterval};
        Pass();
    }
}

// Works out how many new extension codes to drop or add so that the board total stays within min
// and max, then lets the budget in amount overrule that. At most one of the two results is above
// zero.
void BoardSessionAssistant::modifyExtElementCount(int max, int min, int amount, int newExt, int oldExt, int& reduceCount,
                                         int& addCount) {
    int total = newExt + oldExt;
    reduceCount = 0;
    addCount = 0;
    if (total > max)
        reduceCount = total - max;
    else if (total < min)
        addCount = min - total;
    // How far the new codes, after the correction, exceed the budget. With max 5, min 2, amount 1,
    // newExt 4 and oldExt 3, the total of 7 gives a reduceCount of 2 and an excess of 1, so
    // reduceCount becomes 3 and one new code stays.
    int excess = newExt - amount - reduceCount + addCount;
    if (excess >= 1) {
        if (addCount > excess) {
            // Part of the top-up still fits the budget. With min 5, amount 3, newExt 1 and oldExt
            // 0, addCount starts at 4 with an excess of 2 and ends at 2, which makes 3 new codes.
            addCount = amount + reduceCount - newExt;
        } else {
            // The new codes alone already use up the budget or go past it, so nothing is added and
            // the surplus is dropped.
            addCount = 0;
            reduceCount = newExt - amount;
        }
    }
}

bool BoardSessionAssistant::Pass() {
    BoardSession* session = BoardSession::current;
    if (!session || !session->isPlaying() || !session->beginGravity() || !Enabled()) return false;
    newElements.clear();
    emptyCounts.clear();
    if (!slotGenerators) return false;
    auto design = SessionDesign();
    if (!design) return false;

    bool any = false;
    for (int column = 0; column < design->width(); ++column) {
        auto it = slotGenerators->find(column);
        if (it == slotGenerators->end()) continue;
        SlotGenerator* generator = it->second.Get();
        Slot* cell = generator ? generator->slot.Get() : nullptr;
        if (!cell) continue;
        // The count stays 0 while the generator's own cell is taken, even with gaps elsewhere in
        // the column. Once that cell is free, it counts along with the column's other free cells.
        int count = 0;
        if (TakesChip(cell))
            for (auto& [at, slot] : Slot::allActive)
                if (at.x == column && TakesChip(slot)) ++count;
        emptyCounts[column] = count;
        any = any || count > 0;
    }
    // Leaves before any group is asked for codes or any listener is called, which is how a pass
    // over a full board ends.
    if (!any) return false;

    const auto& selected = LevelDesign::selected;
    GeneratorExtension ext = selected ? selected->generatorExtension : GeneratorExtension();
    int oldExt = design->generatorExtension.elementId >= 1 ? CountOnBoard(ext.elementId) : 0;
    std::int32_t newExt = 0;
    for (auto& [column, count] : emptyCounts) {
        // The index cannot insert an empty entry here, because emptyCounts only has columns found
        // in slotGenerators.
        SlotGenerator* generator = (*slotGenerators)[column].Get();
        newElements[column] = generator && generator->generatorGroup
                                  ? generator->generatorGroup->Generate(count, newExt)
                                  : std::vector<std::int32_t>{};
    }
    // Runs over a copy, so a listener may change OnDrop while it is being called. Listeners see
    // the counts before the extension correction and before codes are handed out.
    for (auto& listener : std::vector<DropListener>(OnDrop)) listener(emptyCounts, *slotGenerators);

    if (ext.max >= ext.min && ext.min >= 0 && ext.elementId != -1) {
        int reduce = 0, add = 0;
        modifyExtElementCount(ext.max, ext.min, ext.amount, newExt, oldExt, reduce, add);
        if (reduce >= 1) {
            // Sweeps the lists again and again, replacing each extension code with a chance of 1
            // in 5, which spreads the changes over the columns instead of emptying the first one.
            // It ends when enough are replaced or a sweep leaves no extension code.
            for (bool again = true; again && reduce >= 1;) {
                int remaining = 0;
                for (auto& [column, list] : newElements) {
                    SlotGenerator* generator = (*slotGenerators)[column].Get();
                    for (auto& id : list) {
                        if (reduce < 1) break;
                        // Codes from 1000 up are divided down to their element first, so 12003
                        // counts as element 12.
                        if (recoverElementId(id) != ext.elementId) continue;
                        ++remaining;
                        if (engine::Random::Range(0.0f, 1.0f) < 0.2f && generator && generator->generatorGroup) {
                            std::int32_t unused = 0;
                            id = generator->generatorGroup->GenerateSingle(unused, false);
                            --remaining;
                            --reduce;
                        }
                    }
                }
                again = remaining > 0;
            }
        } else if (add >= 1) {
            // Takes a single number from the engine's source as the seed, however many draws the
            // top-up then makes.
            if (!random) random.emplace(engine::Engine::Current().Rng()());
            std::uniform_int_distribution<int> draw(0, 99);
            // The reverse of the sweep above: other codes turn into the extension element with a
            // chance of 20 in 100, until enough are added or a sweep leaves no other code.
            for (bool again = true; again && add >= 1;) {
                int candidates = 0;
                for (auto& [column, list] : newElements) {
                    for (auto& id : list) {
                        if (add < 1) break;
                        if (recoverElementId(id) == ext.elementId) continue;
                        if (draw(*random) < 20) {
                            id = ext.elementId;
                            --add;
                        } else {
                            ++candidates;
                        }
                    }
                }
                again = candidates > 0;
            }
        }
    }

    bool handed = false;
    for (auto& [column, list] : newElements) {
        if (list.empty()) continue;
        if (SlotGenerator* generator = (*slotGenerators)[column].Get()) {
            generator->Routine(list);
            handed = true;
        }
    }
    return handed;
}

void BoardSessionAssistant::setListListValue(std::vector<std::vector<std::int32_t>>& lists, std::vector<int> positions,
                                             std::int32_t value) {
    // Sorting the copy lets one walk over the lists serve all positions. For lists of 2 and 1
    // items, positions 2 and 0 write the first item of each list. Positions must not be negative:
    // one would sort first, never match and hold up the rest. Those past the end are ignored.
    std::sort(positions.begin(), positions.end());
    size_t next = 0;
    int index = 0;
    for (auto& list : lists) {
        for (auto& item : list) {
            if (next == positions.size()) return;
            // A position listed twice is written once.
            while (next < positions.size() && positions[next] == index) {
                item = value;
                ++next;
            }
            ++index;
        }
    }
}

void BoardSessionAssistant::ClearGenerators() {
    // Empties the map but keeps it, so a routine still running finds no columns and its passes do
    // nothing.
    if (slotGenerators) slotGenerators->clear();
    newElements.clear();
    emptyCounts.clear();
    OnDrop.clear();
    random.reset();
}

}  // namespace Vexmor::GameCore
