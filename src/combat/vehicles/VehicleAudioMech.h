#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// A mech's engine: a start clip, a loop and a stop clip, led by a virtual engine speed that rises while the player
/// drives and falls when the controls rest.
class VehicleAudioMech : public engine::Component {
public:
    enum class EngineState { Off, On };

    engine::Ref<engine::AudioSource> engineStartAudio;
    engine::Ref<engine::AudioSource> engineContinuousAudio;
    engine::Ref<engine::AudioSource> engineEndAudio;
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float rpm = 0;
    float rpmRate = 2.5f;
    float rpmMax = 5;
    EngineState state = EngineState::Off;

    static void Describe(engine::TypeBuilder<VehicleAudioMech>& type);

    /// Starts the engine when it is off, stops it when it is on.
    void PlayClip();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    engine::Routine WaitForClip(float seconds);

    engine::Ref<engine::RunningRoutine> clipWait;
};
