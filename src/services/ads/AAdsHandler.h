#pragma once

#include "engine/scene/Component.h"

/// The contract of an advert network's handler: rewarded videos, interstitials and banners, with callbacks that
/// carry the advert's tag. One handler lives for the whole run; this build has no network behind it.
class AAdsHandler : public engine::Component {
public:
    enum class BannerPosition { Top, Bottom };
    using Tagged = std::function<void(const std::string&)>;

    static inline engine::Ref<AAdsHandler> Instance;

    bool shouldPreloadRewardedVideo = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    Tagged OnRewardedVideoAdAvailable, OnRewardedVideoAdShow, OnRewardedVideoAdHide, OnRewardedVideoAdShowFailed,
        OnRewardedVideoAdFetchFailed, OnRewardedVideoAdResultComplete, OnRewardedVideoAdResultIncomplete;
    Tagged OnInterstitialAdAvailable, OnInterstitialAdShow, OnInterstitialAdHide, OnInterstitialAdShowFailed,
        OnInterstitialAdFetchFailed;
    Tagged OnBannerAdLoaded, OnBannerAdError, OnBannerAdLeaveApplication;

    virtual void PreloadRewardedVideoAd() = 0;
    virtual void PreloadRewardedVideoAd(const std::string& tag) = 0;
    virtual void ShowRewardedVideoAds() = 0;
    virtual void ShowRewardedVideoAds(const std::string& tag) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& tag) = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual void PreloadInterstitialAd(const std::string& tag) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowInterstitialAd(const std::string& tag) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsInterstitialAvailable(const std::string& tag) = 0;
    virtual void ShowBannerAd(BannerPosition position, const std::string& tag) = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void Init() = 0;

    static void SafelyCall(const Tagged& callback, const std::string& tag) {
        if (callback)
            callback(tag);
    }

    /// Calls back after a second of real time.
    void CallWithDelay(std::function<void()> callback);

    /// Pause and resume the game's sound around an advert's own, where a platform needs that; none here does.
    virtual void OnAdAudioStarted() {}
    virtual void OnAdAudioFinished() {}

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    engine::Routine DelayedCall(std::function<void()> callback);
};
