/*
 * Shows rewarded videos and carries their outcome back to the caller. ShowRewardAd packs the
 * caller's callbacks into one shared request and fills the video's four callback slots with
 * lambdas that hold it. AdForRewardVideo listens to the ad network and passes its events on to
 * those slots. The reward is given once the video is both rewarded and closed, in whichever order
 * the two events arrive. The slots belong to the single video object, so each new show overwrites
 * what the last one left there.
 */
#include "data/AdManager.h"

#include <cctype>
#include <exception>
#include <utility>

#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/Toast.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "ui/SoundPlay.h"

using sdk::ads::AdNetwork;

namespace {

// Runs an action once and forgets it; false when there was none.
bool RunOnce(std::function<void()>& action) {
    if (!action) return false;
    // The slot is emptied before the call, so an action may put a new callback into it without
    // losing it afterwards. The explicit null is needed because a moved-from std::function has an
    // unspecified state.
    auto run = std::move(action);
    action = nullptr;
    run();
    return true;
}

}  // namespace

// The bound handlers are kept as members because clear has to hand the same ones back to remove
// them. They must all be bound before Init registers them.
AdForRewardVideo::AdForRewardVideo() {
    _opened = engine::Bind(this, &AdForRewardVideo::Opened);
    _closed = engine::Bind(this, &AdForRewardVideo::Closed);
    _started = engine::Bind(this, &AdForRewardVideo::Started);
    _ended = engine::Bind(this, &AdForRewardVideo::Ended);
    _rewarded = engine::Bind(this, &AdForRewardVideo::Rewarded);
    _availability = engine::Bind(this, &AdForRewardVideo::AvailabilityChanged);
    _showFailed = engine::Bind(this, &AdForRewardVideo::ShowFailed);
    Init();
}

// The handlers point at this object, so they have to leave the network's events before it goes
// away.
AdForRewardVideo::~AdForRewardVideo() {
    clear();
}

// The inited flag keeps a second call from registering every handler twice; clear resets it, so
// Init can register again afterwards.
void AdForRewardVideo::Init() {
    if (inited) return;
    engine::Log::Info("ADManager:Reward Request Init");
    AdNetwork::RewardedVideoOpened().AddListener(_opened);
    AdNetwork::RewardedVideoClosed().AddListener(_closed);
    AdNetwork::RewardedVideoRewarded().AddListener(_rewarded);
    AdNetwork::RewardedVideoAvailabilityChanged().AddListener(_availability);
    AdNetwork::RewardedVideoStarted().AddListener(_started);
    AdNetwork::RewardedVideoEnded().AddListener(_ended);
    AdNetwork::RewardedVideoShowFailed().AddListener(_showFailed);
    inited = true;
}

void AdForRewardVideo::clear() {
    if (!inited) return;
    AdNetwork::RewardedVideoOpened().RemoveListener(_opened);
    AdNetwork::RewardedVideoClosed().RemoveListener(_closed);
    AdNetwork::RewardedVideoRewarded().RemoveListener(_rewarded);
    AdNetwork::RewardedVideoAvailabilityChanged().RemoveListener(_availability);
    AdNetwork::RewardedVideoStarted().RemoveListener(_started);
    AdNetwork::RewardedVideoEnded().RemoveListener(_ended);
    AdNetwork::RewardedVideoShowFailed().RemoveListener(_showFailed);
    inited = false;
}

bool AdForRewardVideo::IsLoaded() {
    return AdNetwork::IsRewardedVideoAvailable();
}

// The function argument is ignored; results arrive through the OnAd slots. When no video is loaded
// this only logs and calls no slot, so ShowRewardAd checks IsLoaded first.
void AdForRewardVideo::Show(std::function<void()>, const std::string& trigger) {
    _trigger = trigger;
    engine::Log::Info("ADManager:Show reward video, trigger:" + trigger);
    try {
        if (IsLoaded()) {
            // Drops a reward flag left from an earlier show, which would otherwise make Closed
            // treat this one as finished.
            _finishAd = false;
            AdNetwork::ShowRewardedVideo();
        } else {
            engine::Log::Info("ADManager:no reward video available");
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ADManager:") + e.what());
        RunOnce(OnAdShowFail);
    }
}

void AdForRewardVideo::Opened() {
    engine::Log::Info("ADManager:Ad Open");
    // The logged result tells whether a callback was waiting, not whether the video opened.
    engine::Log::Info(RunOnce(OnAdOpen) ? "ADManager:Ad Open sucess" : "ADManager:Ad Open fail");
}

void AdForRewardVideo::Closed() {
    engine::Log::Info("ADManager:Ad Close");
    if (!OnAdClose) {
        engine::Log::Info("ADManager:Ad Close Fail");
        return;
    }
    // Works on a copy because the slot may be cleared before the call. After a reward the slot is
    // emptied; a close without one leaves it set.
    auto close = OnAdClose;
    if (_finishAd) {
        OnAdClose = nullptr;
        _finishAd = false;
    }
    close();
    engine::Log::Info("ADManager:Ad Close Sucess");
}

void AdForRewardVideo::Rewarded(sdk::ads::Placement) {
    engine::Log::Info("ADManager:Ad Reward");
    // Set even when no OnAdFinish is waiting, since Closed reads it to decide whether its own slot
    // is done with.
    _finishAd = true;
    engine::Log::Info(RunOnce(OnAdFinish) ? "ADManager:Ad Reward Sucess" : "ADManager:Ad Reward Fail");
}

void AdForRewardVideo::AvailabilityChanged(bool available) {
    engine::Log::Info(std::string("ADManager:reward video available:") + (available ? "true" : "false"));
}

void AdForRewardVideo::Started() {
    engine::Log::Info("ADManager:reward video started");
}

void AdForRewardVideo::Ended() {
    engine::Log::Info("ADManager:reward video ended");
}

void AdForRewardVideo::ShowFailed(sdk::ads::AdError error) {
    engine::Log::Info("ADManager:reward video show failed:" + error.description);
    RunOnce(OnAdShowFail);
}

AdManager& AdManager::Instance() {
    static engine::PerRun<std::unique_ptr<AdManager>> instance;
    return *instance.Get([] { return std::make_unique<AdManager>(); });
}

std::string AdManager::AppKey() {
    std::string key;
    if (auto doc = engine::Resources::LoadJson(SettingsPath); doc && doc->is_object()) {
        auto it = doc->find("AdAppKey");
        if (it != doc->end() && it->is_string()) key = it->get<std::string>();
    }
    bool valid = key.size() == 8;
    // An 'a' passes, an 'A' fails as upper case and a 'g' fails as no hex digit. The casts matter
    // because the character tests are undefined for negative char values.
    for (char c : key) valid = valid && std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c));
    if (!valid) {
        engine::Log::Error("AdManager: the ad network key setting is missing or not 8 lower-case hex characters");
        key.clear();
    }
    return key;
}

void AdManager::Init() {
    AdNetwork::Init(AppKey());
    AdNetwork::ValidateIntegration();
    // Called for its side effect: it creates the video object, whose constructor registers the
    // listeners.
    RewardVideo();
}

AdForRewardVideo& AdManager::RewardVideo() {
    if (!adForReward) adForReward = std::make_unique<AdForRewardVideo>();
    return *adForReward;
}

bool AdManager::IsRewardedVideoLoaded() {
    return RewardVideo().IsLoaded();
}

void AdManager::ShowRewardAd(std::function<void()> OnADOpen, std::function<void()> OnRewardSucess,
                             std::function<void(int)> OnAdClose, std::function<void()> OnAdFail,
                             const std::string& trigger) {
    // With this setting on, the reward is given at once without a video, and the open, close and
    // fail callbacks are not called.
    if (GameConfig::Inst()->RewardSucess) {
        if (OnRewardSucess) OnRewardSucess();
        return;
    }
    auto& video = RewardVideo();
    if (!video.IsLoaded()) {
        if (OnAdFail) OnAdFail();
        ShowToast("no_ad_tip");
        return;
    }
    // The four lambdas share one request, which lives as long as any slot still holds one of them.
    struct Request {
        std::function<void()> open, reward, fail;
        std::function<void(int)> close;
        int startTime = 0;
        bool finishAd = false, givenAdReward = false, closedAd = false;
        bool isMusicOpen = true, isSoundOpen = true;
        void GiveReward() {
            if (givenAdReward) return;
            // Set before the callback runs, so a nested or later event cannot give the reward a
            // second time.
            givenAdReward = true;
            if (reward) reward();
        }
    };
    auto request = std::make_shared<Request>();
    request->open = std::move(OnADOpen);
    request->reward = std::move(OnRewardSucess);
    request->close = std::move(OnAdClose);
    request->fail = std::move(OnAdFail);
    // The player's sound settings are read before the show, because opening the video switches
    // both off and closing it has to bring these values back.
    request->isMusicOpen = SoundPlay::isMusicOpen();
    request->isSoundOpen = SoundPlay::isSoundOpen();
    engine::Log::Info("AdManager:ShowRewardAd");

    video.OnAdOpen = [request] {
        request->startTime = SystemClock::Now();
        SoundPlay::isMusicOpen(false);
        SoundPlay::isSoundOpen(false);
        if (request->open) request->open();
    };
    // In the usual order, reward before close, this only notes the finish and the close handler
    // pays out. If the close came first, the reward is given here.
    video.OnAdFinish = [request] {
        engine::Log::Info("AdManager:OnRewardSucess1");
        request->finishAd = true;
        if (request->closedAd) request->GiveReward();
    };
    // Sound is restored before the caller's code runs, and close is called before the reward.
    // Opened at 1000 and closed at 1030, close receives 30.
    video.OnAdClose = [request] {
        request->closedAd = true;
        SoundPlay::isMusicOpen(request->isMusicOpen);
        SoundPlay::isSoundOpen(request->isSoundOpen);
        if (request->close) request->close(SystemClock::Now() - request->startTime);
        if (request->finishAd) request->GiveReward();
    };
    video.OnAdShowFail = [request] {
        if (request->fail) request->fail();
    };
    // Comes last because the slots must be filled before the show starts: an exception inside Show
    // runs OnAdShowFail before it returns.
    video.Show(nullptr, trigger);
}
