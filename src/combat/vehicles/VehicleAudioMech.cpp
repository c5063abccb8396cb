/*
 * Turns the player's control events into the sound of an engine. Throttle, brake and steering
 * events store their last value, and OnFrame eases a virtual speed towards its maximum or zero
 * from them. When that speed crosses the idle mark, PlayClip switches the state and WaitForClip
 * later brings in the loop.
 */
#include "combat/vehicles/VehicleAudioMech.h"

#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

/// The engine speed at which the engine is taken to start or stop.
constexpr float Idle = 0.5f;

bool Playing(const Ref<AudioSource>& source) {
    return source && source->IsPlaying();
}

void Stop(const Ref<AudioSource>& source) {
    if (source)
        source->Stop();
}

}

void VehicleAudioMech::Describe(TypeBuilder<VehicleAudioMech>& type) {
    type.Field("engineStartAudio", &VehicleAudioMech::engineStartAudio);
    type.Field("engineContinuousAudio", &VehicleAudioMech::engineContinuousAudio);
    type.Field("engineEndAudio", &VehicleAudioMech::engineEndAudio);
    type.Field("rpmRate", &VehicleAudioMech::rpmRate);
    type.Field("rpmMax", &VehicleAudioMech::rpmMax);
}

void VehicleAudioMech::OnEnabled() {
    EventManager::OnThrottleInputChanged.Add(this, [this](float value) { throttleInput = value; });
    EventManager::OnBrakeInputChanged.Add(this, [this](float value) { brakeInput = value; });
    EventManager::OnSteeringInputChanged.Add(this, [this](float value) { steerInput = value; });
}

void VehicleAudioMech::OnDisabled() {
    EventManager::OnThrottleInputChanged.RemoveAllOf(this);
    EventManager::OnBrakeInputChanged.RemoveAllOf(this);
    EventManager::OnSteeringInputChanged.RemoveAllOf(this);
}

void VehicleAudioMech::OnFrame() {
    const bool driven = throttleInput != 0 || brakeInput != 0 || steerInput != 0;
    // The step is a share of the remaining gap, so the speed closes in ever more slowly. With rate
    // 2.5, maximum 5 and frames of 1/60 s, it goes 0, 0.21, 0.41, 0.60 and so passes Idle on the
    // third driven frame.
    rpm = Lerp(rpm, driven ? rpmMax : 0, DeltaTime() * rpmRate);
    if (state == EngineState::Off) {
        if (engineContinuousAudio && engineStartAudio && rpm > Idle)
            PlayClip();
    } else {
        if (engineEndAudio && rpm < Idle)
            PlayClip();
        // The loop gives way to the start clip. WaitForClip therefore stops the start clip before
        // it plays the loop; otherwise the loop would be cut off here with no wait left to restart
        // it.
        if (Playing(engineStartAudio) && Playing(engineContinuousAudio))
            Stop(engineContinuousAudio);
    }
}

void VehicleAudioMech::PlayClip() {
    // A wait left over from an earlier start must not bring in the loop after the engine has
    // switched again.
    StopRoutine(clipWait);
    if (state == EngineState::Off) {
        const bool starting = Playing(engineStartAudio);
        // Without a source or a clip the wait is zero seconds.
        const float length = engineStartAudio && engineStartAudio->Clip ? engineStartAudio->Clip->Length() : 0;
        clipWait = StartRoutine(WaitForClip(length));
        Stop(engineEndAudio);
        Stop(engineContinuousAudio);
        state = EngineState::On;
        if (!starting && engineStartAudio)
            engineStartAudio->Play();
    } else {
        const bool stopping = Playing(engineEndAudio);
        Stop(engineStartAudio);
        Stop(engineContinuousAudio);
        state = EngineState::Off;
        if (!stopping && engineEndAudio)
            engineEndAudio->Play();
    }
}

Routine VehicleAudioMech::WaitForClip(float seconds) {
    co_await Seconds(seconds);
    // The state is tested again because it may have changed during the wait.
    if (!Playing(engineContinuousAudio) && state == EngineState::On) {
        Stop(engineStartAudio);
        if (engineContinuousAudio)
            engineContinuousAudio->Play();
    }
}
