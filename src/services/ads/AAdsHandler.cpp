/*
 * Keeps one advert handler alive across scenes; a later duplicate destroys its own object before
 * Init can run.
 */
#include "services/ads/AAdsHandler.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void AAdsHandler::OnWake() {
    if (Instance && Instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    LogInfo("test");
    // Set before Init, so that code run from there already finds the handler through Instance.
    Instance = this;
    Init();
    GetOwner().KeepAcrossScenes();
}

void AAdsHandler::OnFirstFrame() {
    if (shouldPreloadRewardedVideo)
        PreloadRewardedVideoAd();
}

void AAdsHandler::CallWithDelay(std::function<void()> callback) {
    StartRoutine(DelayedCall(std::move(callback)));
}

Routine AAdsHandler::DelayedCall(std::function<void()> callback) {
    co_await RealSeconds(1);
    if (callback)
        callback();
}
