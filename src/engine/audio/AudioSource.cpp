/*
 * Turns calls on a source into voices of the Audio system, which does the playing, and keeps that
 * system's list of listeners. Sounds start only while the source is running.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Order(-600);
    type.Field("Clip", &AudioSource::Clip);
    type.Field("Output", &AudioSource::Output);
    type.Field("Volume", &AudioSource::Volume);
    type.Field("Pitch", &AudioSource::Pitch);
    type.Field("Loop", &AudioSource::Loop);
    type.Field("PlayOnEnable", &AudioSource::PlayOnEnable);
    type.Field("SpatialBlend", &AudioSource::SpatialBlend);
    type.Field("MinDistance", &AudioSource::MinDistance);
    type.Field("MaxDistance", &AudioSource::MaxDistance);
    type.Field("Falloff", &AudioSource::Falloff);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Audio& audio = GetWorld().Get<Audio>();
    // Ends the previous run of Play but spares sounds from PlayOnce. It happens even when there is
    // no clip to start.
    audio.StopWhere([this](const Voice& voice) { return voice.source == this && !voice.once; });
    if (Clip && IsRunning())
        audio.Start({.source = this, .clip = Clip});
}

void AudioSource::PlayOnce(Ref<AudioClip> clip, float volume) {
    if (clip && IsRunning())
        GetWorld().Get<Audio>().Start({.source = this, .clip = clip, .volume = volume, .once = true});
}

void AudioSource::Stop() {
    if (IsPlaying())
        GetWorld().Get<Audio>().StopWhere([this](const Voice& voice) { return voice.source == this; });
}

float AudioSource::GainAt(float distance) const {
    if (distance <= MinDistance)
        return 1;
    // With distances 10 and 250, a sound at 130 has a linear share of 0.5. The inverse law gives
    // 10 / 130 times the root of 0.5, about 0.054, and the root brings it to 0 at 250.
    const float linear = 1 - InverseLerp(MinDistance, MaxDistance, distance);
    // The inverse law never reaches silence by itself.
    return Falloff == Falloff::Linear ? linear : Ratio(MinDistance, distance) * std::sqrt(linear);
}

void AudioSource::OnEnabled() {
    if (PlayOnEnable)
        Play();
}

void AudioListener::OnEnabled() {
    // Added at the end, because Audio hears through the last entry.
    GetWorld().Get<Audio>().ears.emplace_back(GetTransform());
}

void AudioListener::OnDisabled() {
    // Removed by value, wherever it stands, so if the last listener goes, the one enabled before
    // it takes over.
    std::erase(GetWorld().Get<Audio>().ears, Ref(GetTransform()));
}

}
