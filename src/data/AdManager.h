#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "sdk/AdNetwork.h"

// The shape of the ad wrappers.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void Request() = 0;
    virtual void Init() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show(std::function<void()> callback, const std::string& trigger) = 0;
};

// Binds to the ad network's rewarded-video events and hands each to the action set for it.
class AdForRewardVideo final : public IAd {
public:
    AdForRewardVideo();
    ~AdForRewardVideo() override;
    AdForRewardVideo(const AdForRewardVideo&) = delete;
    AdForRewardVideo& operator=(const AdForRewardVideo&) = delete;

    std::function<void()> OnAdFinish;
    std::function<void()> OnAdOpen;
    std::function<void()> OnAdClose;
    // Run once when the network cannot show the ad, so the caller does not wait for ever.
    std::function<void()> OnAdShowFail;
    bool inited = false;

    void Request() override {}
    void Init() override;
    bool IsLoaded() override;
    // The trigger is kept only; the network shows its default rewarded video.
    void Show(std::function<void()> callback, const std::string& trigger) override;
    void clear();

private:
    void Opened();
    void Closed();
    void Rewarded(sdk::ads::Placement placement);
    void AvailabilityChanged(bool available);
    void Started();
    void Ended();
    void ShowFailed(sdk::ads::AdError error);

    bool _finishAd = false;
    std::string _trigger;
    engine::Action _opened, _closed, _started, _ended;
    engine::Delegate<void(sdk::ads::Placement)> _rewarded;
    engine::Delegate<void(bool)> _availability;
    engine::Delegate<void(sdk::ads::AdError)> _showFailed;
};

// The interstitial wrapper, of the same shape; the game creates none and shows no interstitial.
class AdForInterstitial final : public IAd {
public:
    void Request() override {}
    void Init() override {}
    bool IsLoaded() override { return false; }
    void Show(std::function<void()>, const std::string&) override {}
};

// The game's client of the rewarded-video ad network.
class AdManager final {
public:
    static inline const std::string SettingsPath = "Settings/SdkKeys";

    static AdManager& Instance();

    // The ad network's application key, a build setting: 8 lower-case hexadecimal characters.
    static std::string AppKey();

    std::unique_ptr<AdForRewardVideo> adForReward;
    IAd* adInterstitial = nullptr;

    // Starts the network, runs its integration check and creates the rewarded-video wrapper.
    void Init();
    bool IsRewardedVideoLoaded();
    // OnAdClose gets the whole seconds the ad was open. The reward is handed over once, after the
    // player both earned it and closed the ad.
    void ShowRewardAd(std::function<void()> OnADOpen, std::function<void()> OnRewardSucess,
                      std::function<void(int)> OnAdClose, std::function<void()> OnAdFail,
                      const std::string& trigger);
    void ShowInterstitialAd() {}

private:
    AdForRewardVideo& RewardVideo();
};
