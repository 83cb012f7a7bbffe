/*
 * Checks that reactions come out sorted by priority, lowest number first, with null entries
 * dropped. The list comes from a static hook that each test may fill.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "level/Reaction.h"

namespace {

using Vexmor::GameCore::Reaction;

struct Ranked final : Reaction {
    Ranked(int rank, int id) : rank(rank), id(id) {}
    int GetPriority() const override { return rank; }
    int rank;
    int id;
};

class ReactionTest : public ::testing::Test {
protected:
    // The hook is shared by the whole program, so it is emptied here and put back afterwards.
    void SetUp() override { saved_ = std::exchange(Reaction::makeReactions, nullptr); }
    void TearDown() override { Reaction::makeReactions = saved_; }

private:
    std::function<std::vector<std::shared_ptr<Reaction>>()> saved_;
};

TEST_F(ReactionTest, WithoutThePiecesNoReactionRuns) { EXPECT_TRUE(Reaction::GetReactions().empty()); }

TEST_F(ReactionTest, ThePiecesKindsComeByPriorityInTheirListOrder) {
    Reaction::makeReactions = [] {
        return std::vector<std::shared_ptr<Reaction>>{std::make_shared<Ranked>(2, 1), std::make_shared<Ranked>(1, 2),
                                                      nullptr, std::make_shared<Ranked>(1, 3)};
    };
    std::vector<int> ids;
    for (const auto& reaction : Reaction::GetReactions()) ids.push_back(static_cast<Ranked&>(*reaction).id);
    // Ids 2 and 3 share rank 1 and keep their list order; id 1 has rank 2 and comes last.
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
}

}  // namespace
