/*
 * Checks that deferred calls run after their own number of frames, or at once for zero, and that a
 * throwing call is logged without stopping the others.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sdk/Deferred.h"
#include "support/EngineFixture.h"

namespace {

class DeferredTest : public testsupport::EngineTest {};

TEST_F(DeferredTest, AnswersAfterTheGivenFramesAndSurvivesAThrowingCall) {
    std::vector<int> order;
    sdk::Defer(0, [&] { order.push_back(0); });
    EXPECT_EQ(order, std::vector<int>{0}) << "no delay: at once, inside the call";

    sdk::Defer(2, [&] { order.push_back(2); });
    // Queued ahead of the other one-frame call, so the 1 in order proves that the throw did not
    // end that frame's run.
    sdk::Defer(1, [] { throw std::runtime_error("platform failure"); });
    sdk::Defer(1, [&] { order.push_back(1); });
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_TRUE(log_->ContainsSubstring("platform failure"));
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sdk::DeferredCount(), 0);
}

}  // namespace
