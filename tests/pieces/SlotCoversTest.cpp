/*
 * Tests how pieces that cover a cell or its chip react to hits, neighbours and bad level data. The
 * fixture listens to the project-wide prepare-to-destroy event and writes each content and its hit
 * reason into two parallel lists. A test hits cells or raises that event by hand, steps frames
 * until the board settles, then reads the lists through Broken and ReasonOf. Some tables rebuild
 * the board between cases with Restart, so contents must be fetched again after it. The last test
 * needs no board: it passes level text to the shared level checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/SlotContent.h"
#include "engine/Delegate.h"
#include "pieces/LevelCheckCases.h"
#include "pieces/BombChips.h"
#include "pieces/StoneIron.h"
#include "pieces/PieceFixture.h"
#include "pieces/SlotCovers.h"

namespace piecetest {
namespace {

// A 5 x 5 board of recording chips; every content about to be destroyed is written down.
class SlotCoverTest : public PieceTest {
protected:
    // The middle of the 5 x 5 board, so neighbours up to two cells away still exist. Expected log
    // texts spell it out as (2, 2) and must change along with it.
    static constexpr int kX = 2, kY = 2;

    void SetUp() override {
        PieceTest::SetUp();
        Project::onSlotContentPrepareToDestroy.AddListener(listener_);
        Board(5, 5);
    }
    // Unsubscribes before the base tears the board down, so that clean-up adds no records, and
    // clears both lists together to keep their indexes paired.
    void TearDown() override {
        Project::onSlotContentPrepareToDestroy.RemoveListener(listener_);
        broken_.clear();
        reasons_.clear();
        PieceTest::TearDown();
    }
    void Restart() {
        TearDown();
        SetUp();
    }
    // Compares addresses without reading the content, so it also works for a content that has been
    // destroyed since.
    bool Broken(const ISlotContent* content) const {
        return std::find(broken_.begin(), broken_.end(), content) != broken_.end();
    }
    // Ice of the given layers on the chip of the middle cell.
    IceBubble* Ice(int layers) {
        auto* ice = engine::Node::Create("IceBubble")->AddComponent<IceBubble>();
        ILiveContent::Add(ice);
        ice->Cover(At(kX, kY)->chip());
        ::SlotContent record("IceBubble", 1, ::SlotContent::Type::ChipModifier);
        record["layer"].Int(layers);
        ice->OnSetupByContentInfo(At(kX, kY), record);
        return ice;
    }
    // Hits the cells with a match all at once, then lets the board settle.
    void Match(const std::vector<int2>& cells) {
        for (const int2& at : cells) At(at.x, at.y)->Hit(HitReason::Matching, nullptr);
        RunUntilSettled();
    }

    // The reason of each destruction as it was raised.
    HitReason ReasonOf(const ISlotContent* content) const {
        // Both lists grow together, so the index of the first record of the content also finds its
        // reason. Unknown comes back for a content that was not recorded.
        auto it = std::find(broken_.begin(), broken_.end(), content);
        return it == broken_.end() ? HitReason::Unknown : reasons_[static_cast<size_t>(it - broken_.begin())];
    }

    // Observed pointers, kept for comparison and not owned; entry i belongs to entry i of
    // reasons_.
    std::vector<const ISlotContent*> broken_;
    std::vector<HitReason> reasons_;

private:
    // Copies the reason while the event runs, so later changes of hitReason don't reach the
    // record.
    engine::Delegate<void(ISlotContent*)> listener_{[this](ISlotContent* c) {
        broken_.push_back(c);
        reasons_.push_back(c->hitReason);
    }};
};

TEST_F(SlotCoverTest, EveryChipMatchedBesideAnIcedChipMeltsOneLayerAndTheChipIsFreeAtNone) {
    struct Case {
        const char* what;
        std::vector<int2> matched;
        int layersLeft;
    };
    // The ice starts with 3 layers in each case and loses one per matched cell that shares an edge
    // with the middle: 3 - 3 = 0 for three neighbours, 3 - 2 = 1 for two, and 3 - 0 = 3 for
    // diagonal or more distant cells.
    const Case cases[] = {
        {"three of a group beside it", {{kX - 1, kY}, {kX, kY + 1}, {kX + 1, kY}}, 0},
        {"two beside it", {{kX - 1, kY}, {kX, kY - 1}}, 1},
        {"diagonal", {{kX + 1, kY + 1}, {kX - 1, kY - 1}}, 3},
        {"two cells away", {{kX + 2, kY}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        IChip* chip = At(kX, kY)->chip();
        IceBubble* ice = Ice(3);
        // The handle lets the test ask later whether the ice still exists without touching a stale
        // pointer.
        engine::Ref<IceBubble> alive(ice);
        ASSERT_EQ(chip->chipModifier(), ice);
        Match(c.matched);
        if (c.layersLeft > 0) {
            EXPECT_EQ(ice->layer(), c.layersLeft);
            EXPECT_EQ(chip->chipModifier(), ice) << "the chip stays iced";
        } else {
            EXPECT_EQ(chip->chipModifier(), nullptr) << "the chip is free";
            // Holds both when the object is gone and when it exists but is no longer registered.
            EXPECT_FALSE(alive.Get() && alive->IsRegistered()) << "the melted ice leaves once its end has played";
        }
        EXPECT_FALSE(Broken(ice)) << "the ice never passes through the destroy sequence";
        EXPECT_FALSE(Broken(chip));
    }
}

TEST_F(SlotCoverTest, BombsAndUnmatchedChipsBesideTheIceMeltNothing) {
    IceBubble* ice = Ice(2);
    At(kX + 1, kY)->Hit(HitReason::Booster, nullptr);
    RunUntilSettled();
    EXPECT_EQ(ice->layer(), 2) << "a booster hit beside it is no match";
    auto* bomb = Place<GrayBomb>(kX - 1, kY);
    bomb->hitReason = HitReason::Matching;
    // The event is raised by hand with the matching reason, so the bomb stays in place and its
    // type is what sets this case apart from a matched chip.
    Project::onSlotContentPrepareToDestroy.Invoke(bomb);
    EXPECT_EQ(ice->layer(), 2) << "a bomb is skipped";
}

TEST_F(SlotCoverTest, AnIcedChipDestroyedByADirectHitTakesItsIceWithIt) {
    IChip* chip = At(kX, kY)->chip();
    IceBubble* ice = Ice(3);
    engine::Ref<IceBubble> alive(ice);
    At(kX, kY)->Hit(HitReason::Booster, nullptr);
    RunUntilSettled();
    EXPECT_TRUE(Broken(chip));
    ASSERT_FALSE(alive.Get() && alive->IsRegistered()) << "the ice ends with its chip";
    // It no longer listens: a match where the chip was does not reach it.
    Match({{kX - 1, kY}});
    EXPECT_FALSE(alive.Get() && alive->IsRegistered());
}

TEST_F(SlotCoverTest, GlassLosesALayerToEveryHitReachingTheCellsModifiers) {
    auto* glass = Put<Glass>(At(kX, kY));
    ::SlotContent record("Glass", 1, ::SlotContent::Type::Modifier);
    record["layer"].Int(2);
    glass->OnSetupByContentInfo(At(kX, kY), record);
    // Two layers: the match takes the first, 2 to 1, and the bomb exploding diagonally at (3, 3)
    // takes the last, which raises the glass's destruction.
    Match({{kX, kY}});
    EXPECT_EQ(glass->layer(), 1) << "the match of the chip on it";
    EXPECT_FALSE(Broken(glass));
    Place<GrayBomb>(kX + 1, kY + 1)->Explode();
    RunUntilSettled();
    EXPECT_TRUE(Broken(glass)) << "a bomb hit counts as well";

    // A blocker on the cell keeps the hits from its modifiers.
    Restart();
    glass = Put<Glass>(At(kX, kY));
    glass->OnSetupByContentInfo(At(kX, kY), record);
    Put<IronBox>(At(kX, kY));
    At(kX, kY)->Hit(HitReason::Booster, nullptr);
    RunUntilSettled();
    EXPECT_EQ(glass->layer(), 2);
}

TEST_F(SlotCoverTest, AGlassLayerOutsideItsRangeIsClampedWithALogLine) {
    struct Case {
        int given;
        int taken;
    };
    for (const Case c : {Case{0, 1}, Case{-2, 1}, Case{4, 3}, Case{2, 2}}) {
        SCOPED_TRACE(c.given);
        log_->Clear();
        auto* glass = Put<Glass>(At(kX, kY));
        ::SlotContent record("Glass", 1, ::SlotContent::Type::Modifier);
        record["layer"].Int(c.given);
        glass->OnSetupByContentInfo(At(kX, kY), record);
        EXPECT_EQ(glass->layer(), c.taken);
        // The message is expected exactly when the value changed: 4 becomes 3 and is logged, 2
        // stays 2 and is not.
        EXPECT_EQ(log_->ContainsSubstring("Glass in cell (2, 2): \"layer\" " + std::to_string(c.given) + " is outside 1 to 3"),
                  c.given != c.taken);
        At(kX, kY)->DetachContent(glass);
        glass->Kill();
    }
}

TEST_F(SlotCoverTest, ABubblePopsOnlyWithThePlainChipOrBombOfItsOwnCellAndWithItsReason) {
    struct Case {
        const char* what;
        bool pops;
        HitReason reason;
    };
    const Case cases[] = {{"bomb beside destroys the cell's chip", true, HitReason::BombExplosion},
                          {"match of the cell's chip", true, HitReason::Matching},
                          {"chip replaced", false, HitReason::Replace},
                          {"chip of the next cell", false, HitReason::Matching},
                          {"cell without a chip", false, HitReason::Booster}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        auto* chip = Place<SimpleChip>(kX, kY);
        Place<SimpleChip>(kX + 1, kY);
        auto* bubble = Put<Bubble>(At(kX, kY));
        // The text of a case picks its action below; a text that matches no branch falls through
        // to the last one, the cell without a chip.
        const std::string what = c.what;
        if (what == "bomb beside destroys the cell's chip") {
            Place<GrayBomb>(kX - 1, kY)->Explode();
        } else if (what == "match of the cell's chip") {
            At(kX, kY)->Hit(HitReason::Matching, nullptr);
        } else if (what == "chip replaced") {
            // The event alone is raised, with Replace as its reason, so the chip stays and the
            // bubble sees nothing but the announcement.
            chip->hitReason = HitReason::Replace;
            Project::onSlotContentPrepareToDestroy.Invoke(chip);
        } else if (what == "chip of the next cell") {
            At(kX + 1, kY)->Hit(HitReason::Matching, nullptr);
        } else {
            // With the chip gone first, the hit has no chip to destroy, which shows that a hit on
            // the cell alone doesn't pop the bubble.
            At(kX, kY)->DetachContent(chip);
            chip->Kill();
            At(kX, kY)->Hit(HitReason::Booster, nullptr);
        }
        RunUntilSettled();
        EXPECT_EQ(Broken(bubble), c.pops);
        if (c.pops) {
            EXPECT_EQ(ReasonOf(bubble), c.reason);
        }
    }
}

TEST_F(SlotCoverTest, ATeleportMovesAChipOnlyToAFreeCellThatCanHoldIt) {
    auto* teleport = Put<Teleport>(At(kX, kY));
    ASSERT_TRUE(teleport->SetTarget({kX, 0}));
    IChip* chip = At(kX, kY)->chip();
    IChip* occupant = At(kX, 0)->chip();
    // TeleportChip is called directly, so the target's state decides the outcome: first a chip in
    // it, then a blocker, then nothing.
    teleport->TeleportChip(chip, At(kX, 0));
    EXPECT_EQ(At(kX, kY)->chip(), chip) << "an occupied target keeps the chip here";

    At(kX, 0)->DetachContent(occupant);
    occupant->Kill();
    Put<IronBox>(At(kX, 0));
    teleport->TeleportChip(chip, At(kX, 0));
    EXPECT_EQ(At(kX, kY)->chip(), chip) << "a blocker that holds no chip keeps it too";

    At(kX, 0)->DetachContent(At(kX, 0)->block());
    teleport->TeleportChip(chip, At(kX, 0));
    EXPECT_EQ(At(kX, 0)->chip(), chip);
    EXPECT_EQ(At(kX, kY)->chip(), nullptr);
    EXPECT_EQ(chip->GetNode()->Position(), At(kX, 0)->GetNode()->Position()) << "shown there at once";

    // Without a session in its gravity mode the teleport does nothing of itself.
    IChip* next = Place<SimpleChip>(kX + 1, kY);
    auto* idle = Put<Teleport>(At(kX + 1, kY));
    // Its target (2, 2) was emptied by the move above, so a full target can't be what holds the
    // chip back.
    ASSERT_TRUE(idle->SetTarget({kX, kY}));
    StepFrames(30);
    EXPECT_EQ(At(kX + 1, kY)->chip(), next);
}

TEST_F(SlotCoverTest, ATeleportWithoutATargetCellRemovesItself) {
    for (bool withTarget : {false, true}) {
        log_->Clear();
        auto* teleport = Put<Teleport>(At(kX, kY));
        engine::Ref<Teleport> alive(teleport);
        ::SlotContent record("Teleport", 52, ::SlotContent::Type::Modifier);
        // One run has no target at all, the other names (9, 9), outside the 5 x 5 board; both must
        // end alike.
        if (withTarget) record["target"].Coordinate = int2(9, 9);
        teleport->OnSetupByContentInfo(At(kX, kY), record);
        EXPECT_FALSE(alive.Get() && alive->IsRegistered());
        EXPECT_TRUE(At(kX, kY)->modifiers.empty());
        EXPECT_TRUE(log_->ContainsSubstring("Teleport in cell (2, 2): no target cell"));
    }
}

// A cover's parameter the piece can't take refuses the level, naming the file and the cell.
class SlotCoverLevelCheckTest : public testsupport::EngineTest {};

TEST_F(SlotCoverLevelCheckTest, ABadCoverLayerOrTeleportTargetRefusesTheLevel) {
    // The content goes into cell (1, 0). The level is 3 x 2 but lists just two slots, so (0, 1) is
    // inside its size and still no cell, while (2, 1) is a valid target.
    auto level = [](const std::string& content) {
        return R"x({"colorCount": 4, "width": 3, "height": 2, "slots": [{"position": "(1, 0)", "content": [)x" + content +
               R"x(]}, {"position": "(2, 1)", "content": []}]})x";
    };
    auto piece = [](const std::string& name, int id, const std::string& type, const std::string& param) {
        return R"x({"name": ")x" + name + R"x(", "elementId": )x" + std::to_string(id) + R"x(, "type": ")x" + type +
               R"x(", "parameters": [)x" + param + "]}";
    };
    auto layer = [](int n) {
        return R"x({"name": "layer", "Float": )x" + std::to_string(n) + R"x(, "ItemColor": "Unknown", "Coordinate": "(0, 0)"})x";
    };
    auto target = [](const std::string& at) {
        return R"x({"name": "target", "Float": 0, "ItemColor": "Unknown", "Coordinate": ")x" + at + "\"}";
    };
    // An empty text marks content that must pass: a target that is a listed slot, and 3 layers,
    // the top of the glass range.
    const std::vector<piecetest::LevelCheckCase> cases = {
        {level(piece("Glass", 52, "Modifier", layer(4))), "Glass \"layer\" is 4: it has 1 to 3 layers"},
        {level(piece("Glass", 52, "Modifier", layer(0))), "Glass \"layer\" is 0"},
        {level(piece("IceBubble", 52, "ChipModifier", layer(5))), "IceBubble \"layer\" is 5"},
        {level(piece("Teleport", 52, "Modifier", target("(0, 1)"))), "Teleport \"target\" (0, 1) is not a cell of the level"},
        {level(piece("Teleport", 52, "Modifier", "")), "Teleport has no \"target\""},
        {level(piece("Teleport", 52, "Modifier", target("(2, 1)"))), ""},
        {level(piece("Glass", 52, "Modifier", layer(3))), ""},
    };
    piecetest::ExpectLevelChecks(*log_, cases, "LevelItem_78");
}

}  // namespace
}  // namespace piecetest
