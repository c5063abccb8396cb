#pragma once

#include "engine/scene/Component.h"

/// Shows the wave-clear and wave-fail animations of the endless mode, and tells when they have played.
class EndlessEventsHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> EnableOnWaveEnd;
    std::vector<engine::Ref<engine::SceneObject>> EnableOnWaveFailed;
    std::vector<engine::Ref<engine::SceneObject>> DisableOnWaveClearAnimationFinished;
    std::vector<engine::Ref<engine::SceneObject>> DisableOnWaveFailedAnimationFinished;

    static void Describe(engine::TypeBuilder<EndlessEventsHandler>& type);

    /// Called by the animations as they end.
    void WaveClearedAnimationFinished();
    void WaveFailedAnimationFinished();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnWaveClear(int /*wave*/);
    void EventManager_OnWaveFailed(int /*wave*/);
    void EventManager_OnWaveClearAnimationFinished();
    void EventManager_OnWaveFailAnimationFinished();
};
