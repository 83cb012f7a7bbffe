#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardSession.h"
#include "board/BoardSessionAssistant.h"
#include "board/FieldAssistant.h"
#include "board/IChip.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Component.h"
#include "support/BundleFixture.h"

namespace fieldtest {

using namespace Vexmor::GameCore;

// The session as the board sees it, built from one level design.
class LevelSession final : public BoardSession {
public:
    std::shared_ptr<LevelDesign> design;
    bool playing = true;
    bool gravityBegun = false;
    bool shuffle = false;
    bool combine = false;
    std::vector<ItemColor> mask{ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    int score = 0;

    bool isPlaying() const override { return playing; }
    bool beginGravity() const override { return gravityBegun; }
    area designArea() const override { return design ? design->area() : area{}; }
    area activeArea() const override { return design ? design->activeArea() : area{}; }
    void AddScorePoint(int points) override { score += points; }
    bool shuffling() const override { return shuffle; }
    bool combinating() const override { return combine; }
    std::vector<ItemColor> maskColors() const override { return mask; }
    std::shared_ptr<LevelDesign> fieldDesign() const override { return design; }
};

// A 2 x 2 chip standing in for the big pieces.
class TestBigChip final : public IChip, public IBigSize {
public:
    int GetSize() const override { return 2; }
};

// A modifier carried by a chip, standing in for the pieces that ride on chips.
class TestChipModifier final : public IChipModifier {};

// The board's real templates and tables in bundles, a level scene ("Fight", the board settings, the
// field builder) and a session. Load() reads a level of tests/level/data and makes it the one played.
class FieldTest : public testsupport::BundleTest {
protected:
    void SetUp() override;

    std::shared_ptr<LevelDesign> Load(const std::string& name);
    // Loads and builds; fails the test when nothing was built.
    void Build(const std::string& name);
    Slot* At(int x, int y) { return Slot::HasSlot(x, y); }
    SimpleChip* ChipAt(int x, int y);
    void StartRefill() { refill->StartGenerator(); }

    static std::string SourceFile(const std::string& relative);

    LevelSession session;
    Project* project = nullptr;
    FieldAssistant* field = nullptr;
    // The session assistant's generator part, standing in for the level scene's assistant.
    BoardSessionAssistant* refill = nullptr;
};

}  // namespace fieldtest
