/*
 * Plays reward ads against a scripted ad network and records which callbacks the caller hears, and
 * in what order. A test first sets the outcome or availability on AdNetwork, then asks AdManager
 * for an ad, and then steps frames so that delayed events can arrive. The network's script and the
 * game settings are shared static state, so they must be set before the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/AdManager.h"
#include "sdk/AdNetwork.h"
#include "support/EngineFixture.h"
#include "ui/SoundPlay.h"

using sdk::ads::AdNetwork;

namespace {

class AdManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
        AdManager::Instance().Init();
    }

    // What reached the caller, in order.
    std::vector<std::string> Show(const std::string& trigger = "adsPlay") {
        // The callbacks hold a reference to this local, so a scripted delay has to fit within the
        // ten frames stepped below.
        std::vector<std::string> seen;
        AdManager::Instance().ShowRewardAd(
            [&seen] { seen.push_back("open"); }, [&seen] { seen.push_back("reward"); },
            [&seen](int) { seen.push_back("close"); }, [&seen] { seen.push_back("fail"); }, trigger);
        StepFrames(10);
        return seen;
    }
};

TEST_F(AdManagerTest, InitStartsTheNetworkWithTheBuildKey) {
    EXPECT_TRUE(AdNetwork::Inited());
    EXPECT_EQ(AdNetwork::AppKey(), "5c1f3a9e");
    EXPECT_EQ(AdNetwork::ValidateCount(), 1);
    ASSERT_TRUE(AdManager::Instance().adForReward);
    EXPECT_TRUE(AdManager::Instance().adForReward->inited);
    EXPECT_TRUE(log_->Contains("ADManager:Reward Request Init"));
}

TEST_F(AdManagerTest, RewardArrivesOnceAfterBothRewardAndClose) {
    using Outcome = AdNetwork::ShowOutcome;
    // The reward is held until the close has come too, so both event orders sound the same to the
    // caller. A close alone pays nothing, and an exception from the network is heard as an
    // ordinary failure.
    const std::vector<std::pair<Outcome, std::vector<std::string>>> cases = {
        {Outcome::RewardThenClose, {"open", "close", "reward"}},
        {Outcome::CloseThenReward, {"open", "close", "reward"}},
        {Outcome::CloseWithoutReward, {"open", "close"}},
        {Outcome::ShowFailed, {"fail"}},
        {Outcome::Throw, {"fail"}},
    };
    for (const auto& [outcome, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        AdNetwork::Scripted().show = outcome;
        AdNetwork::Scripted().delayFrames = 2;
        EXPECT_EQ(Show(), expected);
    }
}

TEST_F(AdManagerTest, NoVideoFailsAtOnceWithTheTip) {
    AdNetwork::SetAvailable(false);
    EXPECT_EQ(Show(), std::vector<std::string>{"fail"});
    EXPECT_TRUE(log_->Contains("[I]> Toast: no_ad_tip"));
    EXPECT_EQ(AdNetwork::ShowCount(), 0);
}

TEST_F(AdManagerTest, DebugFlagRewardsWithoutAnAd) {
    GameConfig::Inst()->RewardSucess = true;
    EXPECT_EQ(Show(), std::vector<std::string>{"reward"});
    // The flag answers before the network is reached, hence no open or close either.
    EXPECT_EQ(AdNetwork::ShowCount(), 0);
}

TEST_F(AdManagerTest, SoundIsOffDuringTheAdAndRestoredAfter) {
    // The two settings differ on purpose: a restore that simply switched both on or both off would
    // fail one of the checks at the end.
    SoundPlay::isMusicOpen(true);
    SoundPlay::isSoundOpen(false);
    AdNetwork::Scripted().delayFrames = 2;
    // Starts as true so that the test also fails if the open callback never runs.
    bool musicDuring = true;
    AdManager::Instance().ShowRewardAd([&] { musicDuring = SoundPlay::isMusicOpen(); }, nullptr, nullptr, nullptr,
                                       "dailyAdWheel");
    StepFrames(10);
    EXPECT_FALSE(musicDuring);
    EXPECT_TRUE(SoundPlay::isMusicOpen());
    EXPECT_FALSE(SoundPlay::isSoundOpen());
}

TEST_F(AdManagerTest, OnlyTheLatestRequestGetsTheEvents) {
    AdNetwork::Scripted().delayFrames = 3;
    std::vector<std::string> seen;
    AdManager::Instance().ShowRewardAd(nullptr, [&] { seen.push_back("first"); }, nullptr, nullptr, "adsPlay");
    // Asked for while the first ad is still waiting out its three frames. Thirty frames then leave
    // ample time for a late event of the first request to show up.
    AdManager::Instance().ShowRewardAd(nullptr, [&] { seen.push_back("second"); }, nullptr, nullptr, "adsPlay");
    StepFrames(30);
    EXPECT_EQ(seen, std::vector<std::string>{"second"});
}

}  // namespace

namespace {

TEST_F(AdManagerTest, TheCommandLineWordsScriptWhatTheCallerHears) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"shown", {"open", "close", "reward"}},
        {"skipped", {"open", "close"}},
        {"failed", {"fail"}},
        {"none", {"fail"}},
    };
    for (const auto& [word, expected] : cases) {
        SCOPED_TRACE(word);
        // Returns true for a word it knows and sets the script for the next Show; an unknown word
        // gives false.
        ASSERT_TRUE(AdNetwork::ScriptShow(word));
        EXPECT_EQ(Show(), expected);
    }
    EXPECT_FALSE(AdNetwork::ScriptShow("maybe"));
}

}  // namespace
