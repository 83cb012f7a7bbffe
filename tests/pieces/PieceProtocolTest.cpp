/*
 * Checks the helpers that pieces share: the test for a matched chip beside a cell, the layer
 * display, the reactions of a move, and the warnings for missing table rows. The tests build small
 * boards or bare nodes and call the helpers directly. The tests of missing rows repeat the same
 * lookup and count the warnings in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/EffectManager.h"
#include "engine/Log.h"
#include "level/Reaction.h"
#include "pieces/BombChips.h"
#include "pieces/PieceFixture.h"
#include "pieces/PieceProtocol.h"
#include "pieces/Reactions.h"

namespace piecetest {
namespace {

using ProtocolTest = PieceTest;

size_t WarningsWith(const engine::LogCapture& log, const std::string& part) {
    size_t n = 0;
    for (const auto& text : log.Texts(engine::LogLevel::Warning))
        if (text.find(part) != std::string::npos) ++n;
    return n;
}

TEST_F(ProtocolTest, OnlyAMatchedChipInTheCellOrBesideItCounts) {
    Board(5, 5);
    Slot* own = At(2, 2);
    auto* bomb = Place<GrayBomb>(0, 0);
    bomb->hitReason = HitReason::Matching;
    EXPECT_FALSE(PieceProtocol::IsMatchedNeighbour(At(1, 0), bomb)) << "a bomb is skipped";
    EXPECT_TRUE(PieceProtocol::IsMatchedNeighbour(At(1, 0), bomb, false)) << "unless the piece takes bombs";
    struct Case {
        int2 at;
        HitReason reason;
        bool counts;
    };
    // The cell asked about is (2, 2). With a Matching reason its own cell and its side neighbours
    // count, but (3, 3) is diagonal and (2, 4) is two steps away. The last three cases lie beside
    // the cell and fail on their reason alone.
    const Case cases[] = {
        {{2, 2}, HitReason::Matching, true},  {{2, 3}, HitReason::Matching, true},
        {{1, 2}, HitReason::Matching, true},  {{3, 3}, HitReason::Matching, false},
        {{2, 4}, HitReason::Matching, false}, {{2, 1}, HitReason::BombExplosion, false},
        {{3, 2}, HitReason::Booster, false},  {{2, 3}, HitReason::Unknown, false},
    };
    for (const auto& c : cases) {
        IChip* chip = At(c.at.x, c.at.y)->chip();
        chip->hitReason = c.reason;
        EXPECT_EQ(PieceProtocol::IsMatchedNeighbour(own, chip), c.counts) << c.at.ToString();
    }
    // The block stands on (2, 3), which counted above with the same reason, so only its kind can
    // turn the answer to false.
    auto* block = Put<boardtest::DestroyableBlock>(At(2, 3));
    block->hitReason = HitReason::Matching;
    EXPECT_FALSE(PieceProtocol::IsMatchedNeighbour(own, block)) << "only chips";
}

TEST_F(ProtocolTest, TheLayerObjectOfTheLayersLeftIsTheOneShown) {
    std::vector<engine::Ref<engine::Node>> layers;
    for (int i = 0; i < 3; ++i) layers.emplace_back(engine::Node::Create("layer" + std::to_string(i)));
    // Layers left are counted from one and the objects from zero: 3 left shows index 2, and 0 left
    // matches no index, so all three are hidden.
    for (int left : {3, 2, 1, 0}) {
        PieceProtocol::ShowLayer(layers, left);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(layers[i]->ActiveSelf(), i + 1 == left) << left << " " << i;
    }
    for (auto& layer : layers) engine::Node::Destroy(layer.Get());
}

TEST_F(ProtocolTest, TheReactionsRunIceFirstAsMovesOfEqualPriority) {
    auto reactions = Reaction::GetReactions();
    ASSERT_FALSE(reactions.empty());
    EXPECT_NE(dynamic_cast<IceReaction*>(reactions.front().get()), nullptr);
    for (const auto& reaction : reactions) {
        EXPECT_EQ(reaction->GetPriority(), 1);
        EXPECT_EQ(reaction->GetReactionType(), ReactionType::Move);
        EXPECT_TRUE(reaction->IsSuitable());
    }
    engine::Routine ice = reactions.front()->React();
    EXPECT_FALSE(ice.MoveNext()) << "the ice has nothing to do";
}

TEST_F(ProtocolTest, AContentWithoutAnElementRowScoresNothingAndIsReportedOncePerElement) {
    Board(3, 1);
    // Two cells share 99 and one has 98. Three hits must give two warnings: one per hit would
    // report 99 twice, and one for the whole table would lose 98.
    for (int x = 0; x < 3; ++x) At(x, 0)->chip()->elementId = x < 2 ? 99 : 98;
    for (int x = 0; x < 3; ++x) At(x, 0)->Hit(HitReason::BombExplosion, nullptr);
    EXPECT_EQ(session.score, 0);
    EXPECT_EQ(WarningsWith(*log_, "Table/MatchElement has no row 99"), 1u);
    EXPECT_EQ(WarningsWith(*log_, "Table/MatchElement has no row 98"), 1u);
}

TEST_F(ProtocolTest, ACueShowsItsEffectOnTheCellAndAMissingRowIsReportedOnce) {
    Board(1, 1);
    engine::Node* cell = At(0, 0)->GetNode();
    engine::Node* effect = PieceProtocol::PlayCue(12, 0.5f, cell);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), cell);
    EXPECT_EQ(effect->LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(effect->LocalScale(), engine::Vec3::One());
    EXPECT_EQ(effect->Layer(), EffectManager::kFightEffectLayer);
    // 60 frames of 0.01 make 0.6, just past the 0.5 given to the cue. The node is still read
    // afterwards, so the cue must switch it off and not destroy it.
    StepFrames(60, 0.01);
    EXPECT_FALSE(effect->ActiveInHierarchy()) << "given back once its time is over";

    EXPECT_EQ(PieceProtocol::PlayCue(77, 0.5f, cell), nullptr);
    EXPECT_EQ(PieceProtocol::PlayCue(77, 0.5f, cell), nullptr);
    EXPECT_EQ(WarningsWith(*log_, "Table/EffectAndSound has no row 77"), 1u);
}

}  // namespace
}  // namespace piecetest
