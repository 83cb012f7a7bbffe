/*
 * Tests the slime on small boards built by hand: when and where its reaction grows a new one, what
 * breaks it, and how a grown one is reset. Most tests write a row as text, run the reaction to its
 * end and read the row back as text. Slime::crushed is static and outlives a board, so the fixture
 * clears it before and after each test. Tests that loop over cases call TearDown and SetUp
 * themselves to start afresh.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/FieldAssistant.h"
#include "board/SimpleChip.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "pieces/BombChips.h"
#include "pieces/DiscolorElement.h"
#include "pieces/Ice.h"
#include "pieces/PieceFixture.h"
#include "pieces/Reactions.h"
#include "pieces/Slime.h"
#include "pieces/StoneIron.h"

namespace piecetest {
namespace {

const char* kSlimeTemplate = R"({"name": "Slime", "root": {"components": [{"type": "Slime"}],
  "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]}})";

// The board fixture with the slime's element rows and template, and a board assistant to add contents.
class SlimeTest : public PieceTest {
protected:
    void ExtraContent() override {
        PieceTest::ExtraContent();
        WriteContent("Export/Table/MatchElementId.json", R"({"Slime": 23})");
        // With prefab_ empty the row of the slime has no prefab name, and a slime cannot be made.
        // The files are written during SetUp, so a test must change prefab_ before calling it.
        WriteContent("Export/Table/MatchElement.json", prefab_.empty()
                                                           ? R"([{"Id": 1, "destroyScore": 10}, {"Id": 23, "destroyScore": 40}])"
                                                           : R"([{"Id": 1, "destroyScore": 10},
                                                                {"Id": 23, "destroyScore": 40, "prefabName": "Slime"}])");
        WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Feature/Slime.tpl", kSlimeTemplate);
    }
    void SetUp() override {
        PieceTest::SetUp();
        Slime::crushed = false;
        field_ = engine::Node::Create("Field")->AddComponent<FieldAssistant>();
        // The delegate is kept in a member because the same one has to be handed back to remove
        // it. It holds a pointer to the fixture, so it must not stay registered after the test.
        prepared_ = engine::Delegate<void(ISlotContent*)>([this](ISlotContent* c) { prepared.push_back(c); });
        Project::onSlotContentPrepareToDestroy.AddListener(prepared_);
    }
    void TearDown() override {
        Project::onSlotContentPrepareToDestroy.RemoveListener(prepared_);
        Slime::crushed = false;
        PieceTest::TearDown();
    }

    // w x 1 cells from a row text: S slime, c plain chip, . empty, x a chip that is not plain.
    void Row(const std::string& cells) {
        std::vector<int2> at;
        for (int x = 0; x < static_cast<int>(cells.size()); ++x) at.emplace_back(x, 0);
        // Both areas are set to the size of the row before the grid is made, so that they fit rows
        // of different lengths.
        session.design = session.active = area{{0, 0}, {static_cast<int>(cells.size()), 1}};
        Grid(at);
        for (int x = 0; x < static_cast<int>(cells.size()); ++x) {
            Slot* cell = At(x, 0);
            // The id has to match the slime's row in the table written above.
            if (cells[static_cast<size_t>(x)] == 'S') Put<Slime>(cell)->elementId = 23;
            if (cells[static_cast<size_t>(x)] == 'c') Put<SimpleChip>(cell);
            if (cells[static_cast<size_t>(x)] == 'x') Put<TestChip>(cell);
        }
    }
    static void Run(engine::Routine routine) {
        while (routine.MoveNext()) {
        }
    }
    static void React() { Run(SlimeReaction().React()); }
    static std::string Slimed(int w) {
        std::string out;
        for (int x = 0; x < w; ++x) {
            Slot* cell = Slot::HasSlot(x, 0);
            IChip* chip = cell->chip();
            // The slime is asked for first, and a chip that is not plain becomes x only after the
            // test for a plain one. An empty cell has a null chip, fails both casts and ends up as
            // a dot.
            out += dynamic_cast<Slime*>(cell->GetCurrentContent()) ? 'S'
                   : dynamic_cast<SimpleChip*>(chip)                ? 'c'
                   : chip                                            ? 'x'
                                                                     : '.';
        }
        return out;
    }

    std::string prefab_ = "Slime";
    FieldAssistant* field_ = nullptr;
    std::vector<ISlotContent*> prepared;

private:
    engine::Delegate<void(ISlotContent*)> prepared_;
};

TEST_F(SlimeTest, AMoveWithoutASlimeHitGrowsOneSlimeIntoAFreeNeighbourOnly) {
    struct Case {
        std::string row;
        bool crushed;
        std::vector<std::string> after;  // any of these
    };
    // The reaction picks its cell at random, so a row with two free neighbours has two right
    // results.
    const Case cases[] = {
        {"cSc", false, {"SSc", "cSS"}},
        {"xSx", false, {"xSx"}},   // chips that are not plain are never taken
        {"xS.", false, {"xSS"}},   // an empty cell is
        {"cSc", true, {"cSc"}},    // a slime was hit during the move
        {"c.c", false, {"c.c"}},   // no slime, nothing grows
        {"SSS", false, {"SSS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + (c.crushed ? " crushed" : ""));
        TearDown();
        SetUp();
        Row(c.row);
        // This has to come after SetUp, which clears the flag.
        Slime::crushed = c.crushed;
        session.score = 0;
        React();
        const std::string now = Slimed(static_cast<int>(c.row.size()));
        EXPECT_NE(std::find(c.after.begin(), c.after.end(), now), c.after.end()) << now;
        // The list is not emptied between cases, so an event from an earlier case would show here
        // too.
        EXPECT_TRUE(prepared.empty()) << "the swallowed chip is removed without any event";
        EXPECT_EQ(session.score, 0) << "and without score";
    }
}

TEST_F(SlimeTest, ACellNextToTwoSlimesIsOneCandidate) {
    // Cells 1 and 3 are the candidates; cell 1 touches both slimes.
    Row("S.S.");
    int first = 0;
    const int runs = 200;
    // Each run starts from the same row, because the slime that grew is taken off its cell and
    // killed before the next one.
    for (int i = 0; i < runs; ++i) {
        React();
        for (int x : {1, 3}) {
            Slot* cell = At(x, 0);
            if (ISlotContent* grown = cell->block()) {
                first += x == 1;
                cell->DetachContent(grown);
                grown->Kill();
            }
        }
    }
    // Two candidates share the picks evenly, so cell 1 should get about half of the 200 runs. If
    // it were listed once for each slime beside it, it would get two of three, or 0.67, well
    // outside 0.42 to 0.58.
    EXPECT_NEAR(first / static_cast<double>(runs), 0.5, 0.08);
}

TEST_F(SlimeTest, ASlimeHitAnyWayIsCrushedAndBreaks) {
    for (HitReason reason : {HitReason::Matching, HitReason::BombExplosion, HitReason::Booster, HitReason::Unknown}) {
        TearDown();
        SetUp();
        Row("S");
        At(0, 0)->HitAndScore(reason, nullptr);
        // The flag is checked right after the hit, before the slime has finished breaking, so it
        // must be set by the hit itself.
        EXPECT_TRUE(Slime::crushed);
        RunUntilSettled();
        EXPECT_EQ(At(0, 0)->block(), nullptr) << static_cast<int>(reason);
    }
}

TEST_F(SlimeTest, OnlyAChipMatchedBesideOrInItsCellBreaksTheSlime) {
    // What is destroyed: a plain chip, a bomb or a stone.
    enum class Kind { Chip, Bomb, Stone };
    struct Case {
        int2 chip;
        HitReason reason;
        Kind kind;
        bool breaks;
    };
    const Case cases[] = {
        {{1, 0}, HitReason::Matching, Kind::Chip, true},
        {{2, 1}, HitReason::Matching, Kind::Chip, true},
        {{0, 0}, HitReason::Matching, Kind::Chip, false},  // diagonal
        {{1, 0}, HitReason::BombExplosion, Kind::Chip, false},
        {{1, 0}, HitReason::Booster, Kind::Chip, false},
        {{1, 0}, HitReason::Matching, Kind::Bomb, false},
        {{1, 0}, HitReason::Matching, Kind::Stone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip.ToString() + " reason " + std::to_string(static_cast<int>(c.reason)) + " kind " +
                     std::to_string(static_cast<int>(c.kind)));
        TearDown();
        SetUp();
        Board(3, 3);
        // The slime sits in the middle of the 3 x 3 board, so (1, 0) and (2, 1) are beside it and
        // (0, 0) is diagonal.
        Slime* slime = Place<Slime>(1, 1);
        slime->elementId = 23;
        Slot* at = At(c.chip.x, c.chip.y);
        if (c.kind == Kind::Bomb) Place<GrayBomb>(c.chip.x, c.chip.y);
        if (c.kind == Kind::Stone) Place<StoneChip>(c.chip.x, c.chip.y);
        ISlotContent* chip = at->chip();
        ASSERT_NE(chip, nullptr);
        // The slime learns of the chip through the event, so the reason must be set before the
        // event is raised. Raising it by hand leaves the chip where it is and tests only how the
        // slime answers.
        chip->hitReason = c.reason;
        Project::onSlotContentPrepareToDestroy.Invoke(chip);
        // The two go together: an event that does not break the slime must not hold back its
        // spread either.
        EXPECT_EQ(slime->willbeDestroyed, c.breaks);
        EXPECT_EQ(Slime::crushed, c.breaks);
    }
}

TEST_F(SlimeTest, ASlimeThatCannotBeMadeLeavesTheChipInPlace) {
    // The fixture has already written the table with the prefab name, so it is taken down and set
    // up again once prefab_ is empty.
    TearDown();
    prefab_.clear();
    SetUp();
    engine::LogCapture log;
    Row("Sc");
    ISlotContent* chip = At(1, 0)->chip();
    // The reaction has to make the new slime before it removes the chip. In the other order a
    // failure would leave the cell empty and the row would read "S.".
    React();
    EXPECT_EQ(At(1, 0)->chip(), chip) << "the chip is not eaten";
    EXPECT_EQ(Slimed(2), "Sc");
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SlimeTest, AGrownSlimeComesBackFromThePoolAtFullSize) {
    Row("S");
    auto* slime = dynamic_cast<Slime*>(At(0, 0)->block());
    slime->Grow();
    // After three frames of 0.05, which make 0.15, the slime is still growing, so Reset is called
    // in the middle of the growth.
    StepFrames(3, 0.05);
    EXPECT_LT(slime->GetNode()->LocalScale().x, 1.0f);
    slime->Reset();
    // The further frames show that no growth is left running that would change the scale again
    // after Reset.
    StepFrames(3, 0.05);
    EXPECT_FLOAT_EQ(slime->GetNode()->LocalScale().x, 1.0f);
}

TEST_F(SlimeTest, TheReactionsRunIceSlimeFirstAndTheDiscolourLast) {
    auto reactions = MakePieceReactions();
    // With three or more reactions the first, the second and the last are different entries, so
    // the checks below do not look at the same one twice.
    ASSERT_GE(reactions.size(), 3u);
    // Comparing type ids asks for the exact class, where a cast would accept a derived one as
    // well.
    EXPECT_EQ(typeid(*reactions[0]), typeid(IceReaction));
    EXPECT_EQ(typeid(*reactions[1]), typeid(SlimeReaction));
    EXPECT_EQ(typeid(*reactions.back()), typeid(DiscolorElementReaction));
}

}  // namespace
}  // namespace piecetest
