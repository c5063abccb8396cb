#pragma once

#include "engine/scene/Component.h"

/// Asks the host for a rewarded video, and gives the reward when the host says that it was watched.
class HX_RewardManager : public engine::Component {
public:
    static inline engine::Ref<HX_RewardManager> Instance;

    static void Describe(engine::TypeBuilder<HX_RewardManager>& type);

    /// The reward runs at most once, and replaces one that still waits.
    static void ShowVideo(engine::Action reward);

    void VideoCallBack();

protected:
    void OnWake() override;

private:
    static inline engine::Action showVideo;
};
