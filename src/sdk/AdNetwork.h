#pragma once

#include <string>

#include "engine/Event.h"

namespace sdk::ads {

struct Placement {
    std::string name = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

struct AdError {
    int code = 0;
    std::string description;
};

// The rewarded-video ad network stand-in. Tests script availability and what a show does.
class AdNetwork final {
public:
    enum class ShowOutcome { RewardThenClose, CloseThenReward, CloseWithoutReward, ShowFailed, Throw };
    struct Script {
        bool initSucceeds = true;
        bool available = true;
        ShowOutcome show = ShowOutcome::RewardThenClose;
        // Frames from the show to the opened event, and from there to each later event.
        int delayFrames = 0;
    };

    static void Init(const std::string& appKey);
    static bool Inited();
    static const std::string& AppKey();
    // Logs the integration report.
    static void ValidateIntegration();
    static int ValidateCount();

    static bool IsRewardedVideoAvailable();
    // Plays the scripted outcome; throws std::runtime_error for Throw.
    static void ShowRewardedVideo();
    static int ShowCount();

    static engine::Event<>& RewardedVideoOpened();
    static engine::Event<>& RewardedVideoClosed();
    static engine::Event<Placement>& RewardedVideoRewarded();
    static engine::Event<bool>& RewardedVideoAvailabilityChanged();
    static engine::Event<>& RewardedVideoStarted();
    static engine::Event<>& RewardedVideoEnded();
    static engine::Event<AdError>& RewardedVideoShowFailed();

    static Script& Scripted();
    // Changes the availability and fires the event.
    static void SetAvailable(bool available);
    // Sets the script from a word: shown (rewarded, then closed), skipped (closed without the
    // reward), failed (the show fails) or none (no video available). False for another word.
    static bool ScriptShow(const std::string& outcome);
};

}  // namespace sdk::ads
