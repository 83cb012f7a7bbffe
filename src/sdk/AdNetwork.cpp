/*
 * Plays a rewarded-video show from a script instead of showing an ad. Callers subscribe to the
 * events, call Init, ask IsRewardedVideoAvailable and then ShowRewardedVideo, which turns the
 * scripted outcome into a list of steps that Chain fires through Defer. The script, the counters
 * and the events share one State reached through S(), so a test that edits Scripted() steers the
 * next show.
 */
#include "sdk/AdNetwork.h"

#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "sdk/Deferred.h"

namespace sdk::ads {
namespace {

struct State {
    AdNetwork::Script script;
    bool inited = false;
    std::string appKey;
    int validateCount = 0;
    int showCount = 0;
    engine::Event<> opened, closed, started, ended;
    engine::Event<Placement> rewarded;
    engine::Event<bool> availability;
    engine::Event<AdError> showFailed;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

// Runs the steps one after the other, delay frames apart.
void Chain(std::vector<std::function<void()>> steps, size_t index, int delay) {
    // Each step schedules the one after it only once it has run, so a step that throws ends the
    // chain: Defer logs the exception and the later events don't fire. With a delay of 2 the first
    // step runs at frame 2, the second at frame 4. With 0 the whole chain runs inside the first
    // call.
    if (index >= steps.size()) return;
    Defer(delay, [steps = std::move(steps), index, delay]() mutable {
        auto step = steps[index];
        step();
        Chain(std::move(steps), index + 1, delay);
    });
}

}  // namespace

void AdNetwork::Init(const std::string& appKey) {
    auto& s = S();
    s.appKey = appKey;
    // The key is kept even when the script makes initialisation fail; only inited tells the two
    // apart.
    s.inited = s.script.initSucceeds;
    engine::Log::Info(s.inited ? "AdNetwork: initialised" : "AdNetwork: initialisation failed");
}

bool AdNetwork::Inited() {
    return S().inited;
}

const std::string& AdNetwork::AppKey() {
    return S().appKey;
}

void AdNetwork::ValidateIntegration() {
    ++S().validateCount;
    engine::Log::Info("AdNetwork: integration verified");
}

int AdNetwork::ValidateCount() {
    return S().validateCount;
}

bool AdNetwork::IsRewardedVideoAvailable() {
    return S().inited && S().script.available;
}

void AdNetwork::ShowRewardedVideo() {
    auto& s = S();
    // Counted before the outcome is looked at, so shows that fail or throw count too.
    ++s.showCount;
    auto outcome = s.script.show;
    if (outcome == ShowOutcome::Throw) throw std::runtime_error("AdNetwork: the ad could not be shown");
    if (outcome == ShowOutcome::ShowFailed) {
        Chain({[] { S().showFailed.Invoke(AdError{509, "Show failed"}); }}, 0, s.script.delayFrames);
        return;
    }
    // Takes the accessor rather than the event, so the event is looked up when the step runs, not
    // when the list is built.
    auto fire = [](engine::Event<>& (*event)()) { return [event] { event().Invoke(); }; };
    auto reward = [] { S().rewarded.Invoke(Placement{}); };
    std::vector<std::function<void()>> steps = {fire(&RewardedVideoOpened), fire(&RewardedVideoStarted)};
    // The two rewarded outcomes differ only in whether the reward comes before or after closed, so
    // a listener can be tried with both orders. A show closed without reward fires opened, started
    // and closed, with no ended event.
    if (outcome == ShowOutcome::RewardThenClose) {
        steps.push_back(fire(&RewardedVideoEnded));
        steps.push_back(reward);
        steps.push_back(fire(&RewardedVideoClosed));
    } else if (outcome == ShowOutcome::CloseThenReward) {
        steps.push_back(fire(&RewardedVideoEnded));
        steps.push_back(fire(&RewardedVideoClosed));
        steps.push_back(reward);
    } else {
        steps.push_back(fire(&RewardedVideoClosed));
    }
    Chain(std::move(steps), 0, s.script.delayFrames);
}

int AdNetwork::ShowCount() {
    return S().showCount;
}

engine::Event<>& AdNetwork::RewardedVideoOpened() { return S().opened; }
engine::Event<>& AdNetwork::RewardedVideoClosed() { return S().closed; }
engine::Event<Placement>& AdNetwork::RewardedVideoRewarded() { return S().rewarded; }
engine::Event<bool>& AdNetwork::RewardedVideoAvailabilityChanged() { return S().availability; }
engine::Event<>& AdNetwork::RewardedVideoStarted() { return S().started; }
engine::Event<>& AdNetwork::RewardedVideoEnded() { return S().ended; }
engine::Event<AdError>& AdNetwork::RewardedVideoShowFailed() { return S().showFailed; }

AdNetwork::Script& AdNetwork::Scripted() {
    return S().script;
}

bool AdNetwork::ScriptShow(const std::string& outcome) {
    auto& script = S().script;
    // Writes the flag directly, so unlike SetAvailable it fires no availability event. The word
    // none leaves the show outcome as it was.
    script.available = outcome != "none";
    if (outcome == "shown")
        script.show = ShowOutcome::RewardThenClose;
    else if (outcome == "skipped")
        script.show = ShowOutcome::CloseWithoutReward;
    else if (outcome == "failed")
        script.show = ShowOutcome::ShowFailed;
    else if (outcome != "none")
        return false;
    return true;
}

void AdNetwork::SetAvailable(bool available) {
    S().script.available = available;
    S().availability.Invoke(available);
}

}  // namespace sdk::ads
