/*
 * Holds one pending reward in a static slot from the request for a video until the host calls back
 * by object and method name.
 */
#include "core/host/HX_RewardManager.h"

#include "core/host/HXADManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void HX_RewardManager::Describe(TypeBuilder<HX_RewardManager>& type) {
    type.Order(-400);
    type.Method("VideoCallBack", &HX_RewardManager::VideoCallBack);
}

void HX_RewardManager::ShowVideo(Action reward) {
    showVideo = std::move(reward);
    if (Instance)
        HXADManager::ShowVideo(Instance->GetOwner().Name(), "VideoCallBack", "");
}

void HX_RewardManager::VideoCallBack() {
    // Empties the slot before the reward runs, so a reward that requests another video keeps the
    // new one.
    std::exchange(showVideo, nullptr)();
}

void HX_RewardManager::OnWake() {
    if (!Instance)
        Instance = this;
}
