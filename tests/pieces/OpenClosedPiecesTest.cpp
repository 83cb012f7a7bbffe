/*
 * Checks how pearls, shells, stones, iron boxes and iron cages answer matches, special chips and
 * the hammer, and how their state changes between moves. The fixture listens to the event raised
 * before content is destroyed and keeps the pointers, which is how a test learns that a piece
 * broke. A test places a piece in the middle cell, hits something, steps frames until the board
 * settles and then reads the piece's flags. The end of a move is played separately by running the
 * reactions, so each test decides when a move is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "board/ElementGroup.h"
#include "board/IGeneratorGroup.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/SlotContent.h"
#include "engine/Delegate.h"
#include "level/Reaction.h"
#include "pieces/BombChips.h"
#include "pieces/PearlShell.h"
#include "pieces/PieceFixture.h"
#include "pieces/Reactions.h"
#include "pieces/StoneIron.h"

namespace piecetest {
namespace {

// The pieces on a 5 x 5 board of recording chips, the piece in the middle cell; every content about
// to be destroyed is written down.
class OpenClosedPieceTest : public PieceTest {
protected:
    static constexpr int kX = 2, kY = 2;

    void SetUp() override {
        PieceTest::SetUp();
        // The listener is added before the board is filled, so no destruction on the new board is
        // missed.
        Project::onSlotContentPrepareToDestroy.AddListener(listener_);
        Board(5, 5);
    }
    // The listener goes first, so content released by the base teardown is not written down. The
    // selected design is static and would otherwise carry over into the next test.
    void TearDown() override {
        Project::onSlotContentPrepareToDestroy.RemoveListener(listener_);
        broken_.clear();
        LevelDesign::selected = nullptr;
        PieceTest::TearDown();
    }
    // Gives one test many cases, each on a fresh board. Pointers to pieces placed before the call
    // must not be used after it.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Compares addresses only and never reads the content, so it can be asked about a piece that
    // is already gone. TearDown empties the list, which keeps an old address from matching a new
    // piece after Restart.
    bool Broken(const ISlotContent* content) const {
        return std::find(broken_.begin(), broken_.end(), content) != broken_.end();
    }
    // A chip beside the cell destroyed by a match.
    void MatchBeside(int x = kX, int y = kY + 1) {
        // The neighbour is hit, not the piece, which has to notice the match by itself. The
        // default cell is the one above, as y grows upwards.
        At(x, y)->Hit(HitReason::Matching, nullptr);
        RunUntilSettled();
    }
    // The move's reactions, each run to its end, in their order.
    static void React() {
        // The routines are driven in a plain loop with no frames stepped between their steps.
        for (const auto& reaction : Reaction::GetReactions())
            for (engine::Routine routine = reaction->React(); routine.MoveNext();) {
            }
    }

    // A stone whose template gives it the sign.
    StoneChip* PlaceStone(const std::string& sign) {
        Slot* cell = At(kX, kY);
        if (IChip* old = cell->chip()) {
            cell->DetachContent(old);
            old->Kill();
        }
        // The stone is built by hand because the sign has to be set before Setup runs, as it would
        // be with a template.
        auto* stone = engine::Node::Create("Stone")->AddComponent<StoneChip>();
        stone->sign = sign;
        ILiveContent::Add(stone);
        stone->Setup(cell, nullptr);
        return stone;
    }

    std::vector<const ISlotContent*> broken_;

private:
    // Kept as a member so that the same delegate can be given to AddListener and later to
    // RemoveListener.
    engine::Delegate<void(ISlotContent*)> listener_{[this](ISlotContent* c) { broken_.push_back(c); }};
};

// What reaches the piece's cell: a match beside it, a bomb next to it, a rocket along its row, the
// hammer on it.
enum class Source { Match, Bomb, Rocket, Hammer };
const char* Name(Source s) {
    switch (s) {
        case Source::Match: return "match beside";
        case Source::Bomb: return "bomb";
        case Source::Rocket: return "rocket";
        case Source::Hammer: return "hammer";
    }
    return "";
}
// The order matches the four columns of the expectation table below; change both together.
constexpr Source kSources[] = {Source::Match, Source::Bomb, Source::Rocket, Source::Hammer};

TEST_F(OpenClosedPieceTest, EachPieceAnswersAMatchBesideItTheSpecialChipsAndTheHammerAsItsKindDoes) {
    // The piece in the middle cell (a cage lies over its recording chip) and what it became.
    struct Case {
        const char* kind;
        // A function rather than a piece, because the piece may only be made after Restart has
        // built the board for its case.
        std::function<ISlotContent*()> place;
        // One of: "broken", "closed", "open", "opened" (open for the rest of the next move), "0 left".
        const char* after[4];
    };
    // The inner lambda outlives this call, so it holds its own copy of the flag.
    auto pearl = [this](bool open) {
        return [this, open] {
            auto* p = Place<PearlChip>(kX, kY);
            p->setOpen(open);
            return static_cast<ISlotContent*>(p);
        };
    };
    auto shell = [this](bool open) {
        return [this, open] {
            auto* s = Place<Shell>(kX, kY);
            // A shell opened this way counts as open from before: a match beside it breaks it,
            // while one that a match has just opened stays whole.
            if (open) s->setOpen(true);
            return static_cast<ISlotContent*>(s);
        };
    };
    // Only the match tells most pieces apart: it lowers the stone's count to 0 and leaves the iron
    // box as it was, while the other three sources break both. The closed shell differs at the
    // hammer, which opens it without setting newOpen. For the iron box "closed" means no more than
    // not broken.
    const Case cases[] = {
        {"closed pearl", pearl(false), {"closed", "closed", "closed", "closed"}},
        {"open pearl", pearl(true), {"broken", "broken", "broken", "broken"}},
        {"closed shell", shell(false), {"opened", "opened", "opened", "open"}},
        {"open shell", shell(true), {"broken", "broken", "broken", "broken"}},
        {"stone", [this]() -> ISlotContent* { return Place<StoneChip>(kX, kY); },
         {"0 left", "broken", "broken", "broken"}},
        {"iron box", [this]() -> ISlotContent* { return Place<IronBox>(kX, kY); },
         {"closed", "broken", "broken", "broken"}},
        {"iron cage", [this]() -> ISlotContent* { return Put<IronCage>(At(kX, kY)); },
         {"broken", "broken", "broken", "broken"}},
    };
    for (const auto& c : cases) {
        for (size_t s = 0; s < 4; ++s) {
            Restart();
            ISlotContent* placed = c.place();
            // Taken before the hit, so that a piece expected to survive is read through this
            // reference and not through the raw pointer, which serves only for the lookup in
            // Broken.
            engine::Ref<ISlotContent> alive(placed);
            const Source source = kSources[s];
            switch (source) {
                case Source::Match: MatchBeside(); break;
                // The bomb stands at (1, 1), diagonal to the piece, so its blast has to reach the
                // corner cell.
                case Source::Bomb: Place<GrayBomb>(kX - 1, kY - 1)->Explode(); break;
                case Source::Rocket: {
                    // The rocket starts at (0, 2) and passes (1, 2) before it reaches the piece at
                    // (2, 2).
                    auto* rocket = Place<HorVCrossGrayBomb>(0, kY);
                    rocket->Direction = 1;
                    rocket->ChooseDirection();
                    rocket->Explode();
                    break;
                }
                case Source::Hammer: At(kX, kY)->Hit(HitReason::Booster, nullptr); break;
            }
            // The bomb, the rocket and the hammer have only been set off so far; the match has
            // settled already and just gets one more frame.
            RunUntilSettled();
            const std::string where = std::string(c.kind) + " / " + Name(source);
            const std::string expected = c.after[s];
            EXPECT_EQ(Broken(placed), expected == "broken") << where;
            // A broken piece has left the board; its object may be gone.
            ISlotContent* piece = expected == "broken" ? nullptr : alive.Get();
            if (expected != "broken") {
                ASSERT_NE(piece, nullptr) << where;
            }
            if (auto* p = dynamic_cast<PearlChip*>(piece); p && expected != "broken") {
                // Every pearl in the table that survives is a closed one, so no case expects an
                // open pearl here.
                EXPECT_EQ(p->open(), false) << where;
            }
            if (auto* sh = dynamic_cast<Shell*>(piece); sh && expected != "broken") {
                EXPECT_TRUE(sh->open()) << where;
                EXPECT_EQ(sh->newOpen, expected == "opened") << where;
            }
            if (auto* stone = dynamic_cast<StoneChip*>(piece); stone && expected == "0 left") {
                EXPECT_EQ(stone->destroyCount, 0) << where;
            }
            // The cage takes the hit in place of the chip below it: the cage breaks, yet the chip
            // is still there and has no hit recorded.
            if (std::string(c.kind) == "iron cage") {
                const auto cells = HitCells();
                EXPECT_EQ(std::count(cells.begin(), cells.end(), int2(kX, kY)), 0) << where << ": the caged chip is never hit";
                EXPECT_NE(At(kX, kY)->chip(), nullptr) << where;
            }
        }
    }
}

TEST_F(OpenClosedPieceTest, APearlPlacedOpenBreaksInItsFirstMoveOrClosesAfterItAndOpensAfterTheNext) {
    ::SlotContent record("PearlChip", 39, ::SlotContent::Type::Chip);
    auto* pearl = Place<PearlChip>(kX, kY);
    pearl->OnSetupByContentInfo(At(kX, kY), record);
    ASSERT_TRUE(pearl->open()) << "no \"direction\": open";
    // This ends the first move. The pearl was not matched in it, so it closes, and the next run of
    // the reactions opens it again.
    React();
    EXPECT_FALSE(pearl->open());
    MatchBeside();
    EXPECT_FALSE(Broken(pearl)) << "closed, it ignores the match";
    React();
    EXPECT_TRUE(pearl->open());
    // The earlier match used the chip at (2, 3); this one uses (3, 2), which no match has touched
    // yet.
    MatchBeside(kX + 1, kY);
    EXPECT_TRUE(Broken(pearl));

    Restart();
    // An entry with the value 0 is not the same as no entry: without one the pearl starts open.
    record["direction"].Direction = 0;
    pearl = Place<PearlChip>(kX, kY);
    pearl->OnSetupByContentInfo(At(kX, kY), record);
    EXPECT_FALSE(pearl->open()) << "\"direction\" 0: closed";
}

TEST_F(OpenClosedPieceTest, AShellOpenedByAMatchStaysOpenThroughTheNextMoveAndClosesAfterIt) {
    auto* shell = Place<Shell>(kX, kY);
    // A group of three wrapped round it: only the first opens it.
    for (int2 at : {int2(kX - 1, kY), int2(kX, kY + 1), int2(kX + 1, kY)}) At(at.x, at.y)->Hit(HitReason::Matching, nullptr);
    // The three hits fall before any frame is stepped, so they act as one match.
    RunUntilSettled();
    EXPECT_TRUE(shell->open());
    EXPECT_TRUE(shell->newOpen);
    EXPECT_FALSE(Broken(shell));
    // The first run only clears newOpen, and the second closes the shell. Without that flag the
    // shell would close right after the move that opened it.
    React();
    EXPECT_TRUE(shell->open()) << "open for the whole next move";
    EXPECT_FALSE(shell->newOpen);
    React();
    EXPECT_FALSE(shell->open()) << "closed after it";
    EXPECT_FALSE(Broken(shell));

    // Opened in this move, a further match does not break it but a bomb does.
    shell->Hit(HitReason::Unknown, nullptr, false);
    ASSERT_TRUE(shell->newOpen);
    MatchBeside();
    EXPECT_FALSE(Broken(shell));
    // newOpen holds off matches only; the blast from (3, 3) breaks the shell all the same.
    Place<GrayBomb>(kX + 1, kY + 1)->Explode();
    RunUntilSettled();
    EXPECT_TRUE(Broken(shell));
}

TEST_F(OpenClosedPieceTest, ACagedShellIgnoresMatchesAndAnOpenCagedPearlBreaksItsCage) {
    auto* shell = Place<Shell>(kX, kY);
    auto* cage = Put<IronCage>(At(kX, kY));
    // The cage's own answer to the match is left out here: only the shell's rule is looked at.
    Project::onSlotContentPrepareToDestroy.RemoveListener({cage, &IronCage::OnContentDestroyed});
    MatchBeside();
    EXPECT_FALSE(shell->open());

    Restart();
    auto* pearl = Place<PearlChip>(kX, kY);
    pearl->setOpen(true);
    cage = Put<IronCage>(At(kX, kY));
    // A delegate made anew from the same object and method is enough to find the one the cage
    // registered.
    Project::onSlotContentPrepareToDestroy.RemoveListener({cage, &IronCage::OnContentDestroyed});
    MatchBeside();
    // The cage no longer listens, so it is the open pearl's answer to the match that breaks it,
    // and the pearl itself stays whole.
    EXPECT_TRUE(Broken(cage));
    EXPECT_FALSE(Broken(pearl));
}

TEST_F(OpenClosedPieceTest, TheStoneBreaksAtTheMatchAfterItsCountAndNeverCountsAnotherStone) {
    struct Case {
        std::string sign;
        int breaksAt;
    };
    // The stone breaks one match after its count is used up: "3" takes three matches to reach 0
    // and breaks at the fourth. Spaces round the number are ignored, while an empty sign, a word
    // or a fraction gives a count of 1 and so breaks at the second.
    const Case cases[] = {{"", 2}, {"3", 4}, {" 2 ", 3}, {"three", 2}, {"2.5", 2}};
    for (const auto& c : cases) {
        Restart();
        auto* stone = PlaceStone(c.sign);
        int matches = 0;
        // Each match takes a different side of the stone, so four is the most one case can play.
        const int2 around[] = {{kX - 1, kY}, {kX, kY + 1}, {kX + 1, kY}, {kX, kY - 1}};
        while (!Broken(stone) && matches < 4) {
            const int2 at = around[matches++];
            At(at.x, at.y)->Hit(HitReason::Matching, nullptr);
            RunUntilSettled();
        }
        EXPECT_EQ(matches, c.breaksAt) << "sign \"" << c.sign << "\"";
        if (c.sign == "three") {
            EXPECT_TRUE(log_->ContainsSubstring("sign \"three\" is not a whole number"));
        }
    }

    Restart();
    auto* one = Place<StoneChip>(kX, kY);
    auto* other = Place<StoneChip>(kX + 1, kY);
    // Set by hand so that the other stone carries the reason of a match when it is hit; the first
    // stone's count must still stay at 1.
    other->hitReason = HitReason::Matching;
    At(kX + 1, kY)->Hit(HitReason::Matching, nullptr);
    RunUntilSettled();
    EXPECT_EQ(one->destroyCount, 1) << "a stone's destruction never counts for another";
}

TEST_F(OpenClosedPieceTest, AnElementGroupSetsTheStartStateByWeightAndABadIndexIsLoggedWithTheCell) {
    auto design = std::make_shared<LevelDesign>();
    // Weights of 1 and 0 leave nothing to chance: group 0 always gives open and group 1 always
    // closed.
    for (int open : {1, 0}) {
        auto group = std::make_shared<ElementGroup>();
        auto weights = std::make_shared<EleLayerWeightGroup>(39);
        weights->openWeight = open;
        weights->closeWeight = 1 - open;
        group->_generatorGroup = weights;
        design->elementGroups.push_back(group);
    }
    // Group 2 has no generator group, so it is a valid index that leaves the state as it was.
    design->elementGroups.push_back(std::make_shared<ElementGroup>());
    LevelDesign::selected = design;
    struct Case {
        int index;
        bool before;
        bool after;
    };
    // Only indexes 0 and 1 change the state. Indexes 3 and -1 lie outside the three groups, so the
    // state stays and a message is logged.
    const Case cases[] = {{0, false, true}, {1, true, false}, {2, true, true}, {3, true, true}, {-1, false, false}};
    for (const auto& c : cases) {
        // Without this, the message of an earlier case would still be found in a later one.
        log_->Clear();
        ::SlotContent record("ElementGroup", 42, ::SlotContent::Type::Modifier);
        record["randomElementIndex"].Int(c.index);
        auto* pearl = Place<PearlChip>(kX, kY);
        auto* shell = Place<Shell>(kX + 1, kY);
        pearl->setOpen(c.before);
        shell->setOpen(c.before);
        pearl->OnSetupRandomElementInfo(At(kX, kY), record);
        shell->OnSetupRandomElementInfo(At(kX + 1, kY), record);
        EXPECT_EQ(pearl->open(), c.after) << c.index;
        EXPECT_EQ(shell->open(), c.after) << c.index;
        const bool outside = c.index < 0 || c.index > 2;
        EXPECT_EQ(log_->ContainsSubstring("PearlChip in cell (2, 2): \"randomElementIndex\" " + std::to_string(c.index) +
                                          " is outside the level's 3 element groups"),
                  outside)
            << c.index;
    }
}

TEST_F(OpenClosedPieceTest, TheShellAndPearlReactionsRunAfterTheSlimesPlaceInTheFixedOrder) {
    auto reactions = Reaction::GetReactions();
    // The argument is a null pointer used only for its type. The result is the index of the first
    // reaction of that type, or -1 if there is none.
    auto at = [&](auto* probe) {
        using T = std::remove_pointer_t<decltype(probe)>;
        for (size_t i = 0; i < reactions.size(); ++i)
            if (dynamic_cast<T*>(reactions[i].get())) return static_cast<int>(i);
        return -1;
    };
    const int ice = at(static_cast<IceReaction*>(nullptr));
    const int shell = at(static_cast<ShellReaction*>(nullptr));
    const int pearl = at(static_cast<PearlReaction*>(nullptr));
    // With ice at 0 or later, the two comparisons also prove that the shell and pearl reactions
    // exist, since -1 could not be greater.
    ASSERT_GE(ice, 0);
    EXPECT_LT(ice, shell);
    EXPECT_LT(shell, pearl);
}

}  // namespace
}  // namespace piecetest
