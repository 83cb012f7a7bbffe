#pragma once

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Time.h"

namespace piecetest {

using namespace Vexmor::GameCore;
using boardtest::TestChip;

// One hit a chip took: where, why, from whom and when.
struct HitRecord {
    int2 at;
    HitReason reason;
    const ILiveContent* from;
    double time;
};

// A plain chip that writes down every hit it takes.
class RecordingChip final : public TestChip {
public:
    static inline std::vector<HitRecord> hits;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override {
        if (const Slot* at = slot.Get())
            hits.push_back({at->position, reason, from, engine::Time::TimeSinceStart()});
        return TestChip::Hit(reason, from, ancestor);
    }
};

// The board fixture with the effect table rows and effect templates the bombs use, the bombs'
// templates and the piece components.
class PieceTest : public boardtest::BoardTest {
protected:
    void ExtraContent() override;
    void SetUp() override;
    void TearDown() override;

    // w x h cells, each with a recording chip, except the holes.
    void Board(int w, int h, const std::vector<int2>& holes = {});
    // Replaces the chip of the cell by a new content of type T (no template).
    template <class T>
    T* Place(int x, int y) {
        Slot* cell = At(x, y);
        if (IChip* old = cell->chip()) {
            cell->DetachContent(old);
            old->Kill();
        }
        return Put<T>(cell, "Special");
    }
    // The cells hit, in hit order.
    static std::vector<int2> HitCells();
    // Steps frames of dt until the pending list is empty (at most max seconds); the time it took.
    double RunUntilSettled(double dt = 0.005, double max = 3.0);
};

}  // namespace piecetest
