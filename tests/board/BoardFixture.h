/*
 * Supplies board tests with a controllable session, small content types with fixed rewards, and
 * the fixture that joins them. A test lays slots with Grid or Rect, fetches one with At, and fills
 * it with Put. It then changes or reads the public fields of the session and the content directly.
 */
#pragma once

#include <string>
#include <vector>

#include "board/BoardSession.h"
#include "board/IChip.h"
#include "board/ILiveContent.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContentBases.h"
#include "engine/Node.h"
#include "support/BundleFixture.h"

namespace boardtest {

using namespace Vexmor::GameCore;

// The answers are plain fields that a test can change at any moment, and the two counters only add
// up, so they hold the totals since the fixture was built.
class FakeSession final : public BoardSession {
public:
    bool playing = true;
    bool gravityBegun = true;
    area design{{0, 0}, {5, 5}};
    area active{{0, 0}, {5, 5}};
    int score = 0;
    int boostEffects = 0;

    bool isPlaying() const override { return playing; }
    bool beginGravity() const override { return gravityBegun; }
    area designArea() const override { return design; }
    area activeArea() const override { return active; }
    void AddScorePoint(int points) override { score += points; }
    void CountBoostEffect() override { ++boostEffects; }
};

// A plain destroyable chip whose own destruction lasts a few frames.
class TestChip : public IChip, public IColored, public IDestroyable {
public:
    ItemColor colour = ItemColor::Red;
    // One frame is awaited per count, so 2 yields twice before the routine ends, and 0 ends it
    // without waiting.
    int destroyFrames = 2;
    ItemColor color() const override { return colour; }
    void setColor(ItemColor c) override { colour = c; }
    engine::Routine Destroying() override {
        for (int i = 0; i < destroyFrames; ++i) co_yield engine::WaitFrame{};
    }
    int destroyReward() const override { return 7; }
};

class BigChip final : public TestChip, public IBigSize {
public:
    int GetSize() const override { return 2; }
};

// Layers that count down; destroyable only when asked.
class LayeredBlock : public IBlock, public ILayered {
public:
    // setLayer stores the value without clamping it, and GetLayerCount stays at 3 however far this
    // drops.
    int layers = 3;
    // Keeps each reported layer in call order, so a test can check the sequence and not just the
    // final value.
    std::vector<int> changes;
    bool CanItContainChip() override { return false; }
    int GetLayerCount() const override { return 3; }
    int layer() const override { return layers; }
    void setLayer(int l) override { layers = l; }
    void OnChangeLayer(int l) override { changes.push_back(l); }
    int destroyLayerReward() const override { return 2; }
};

class DestroyableBlock final : public LayeredBlock, public IDestroyable {
public:
    // The lone co_return makes this a coroutine that finishes without waiting a frame.
    engine::Routine Destroying() override { co_return; }
    int destroyReward() const override { return 5; }
};

// Lets a chip share its slot, which LayeredBlock does not.
class TestCage final : public ICage, public IDestroyable {
public:
    bool CanItContainChip() override { return true; }
    engine::Routine Destroying() override { co_return; }
    int destroyReward() const override { return 4; }
};

class TestModifier final : public ISlotModifier {
public:
    int hits = 0;
    // Ignores its arguments and returns 1 for each hit, so hits is the plain number of calls.
    int Hit(HitReason, ILiveContent*, bool) override {
        ++hits;
        return 1;
    }
};

// Booted resource cache and tables (element 1 scores 10, the booster factor is 3), a fake session.
class BoardTest : public testsupport::BundleTest {
protected:
    void SetUp() override;
    // More content and bundles, written before the boot.
    virtual void ExtraContent() {}
    // Filled from ExtraContent; SetUp empties it just before that call, so earlier entries are
    // lost.
    std::vector<std::string> extraBundles_;

    // Registered slots, one per cell, then the neighbour tables.
    void Grid(const std::vector<int2>& cells);
    void Rect(int w, int h);
    Slot* At(int x, int y) { return Slot::HasSlot(x, y); }

    template <class T>
    T* Put(Slot* slot, const std::string& name = "Content") {
        // T must be a component that is also live content, since it is added to a fresh node and
        // then registered.
        auto* content = engine::Node::Create(name)->AddComponent<T>();
        // Refers to the row with Id 1 that SetUp writes to the element table, which gives the
        // content its score of 10.
        content->elementId = 1;
        ILiveContent::Add(content);
        // Comes last, so the content already has its element id and is registered when it is
        // placed in the slot.
        content->Setup(slot, nullptr);
        return content;
    }

    // SetUp stores this member's address in BoardSession::current, so that pointer is valid only
    // while the fixture lives.
    FakeSession session;
};

}  // namespace boardtest
