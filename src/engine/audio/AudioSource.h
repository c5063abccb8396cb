#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a positional sound fades between its two distances.
enum class Falloff { Inverse, Linear };

/// Plays sounds, from its object's place if need be. They run on real time, and stop when the source is disabled.
/// The fields may change while it plays.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip;
    Ref<AudioGroup> Output;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnEnable = false;

    /// 0 is heard alike everywhere, and 1 comes wholly from the object's place.
    float SpatialBlend = 0;

    /// The sound is at its loudest within the first distance, and silent beyond the second.
    float MinDistance = 10;
    float MaxDistance = 250;
    engine::Falloff Falloff = engine::Falloff::Inverse;

    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays Clip from its start.
    void Play();

    /// Plays a clip once, over whatever else the source plays. Nothing happens for an absent clip.
    void PlayOnce(Ref<AudioClip> clip, float volume = 1);

    /// Stops all of the source's sounds.
    void Stop();

    /// Follows the frames, not the device, and so is the same without one.
    bool IsPlaying() const { return voiceCount > 0; }

    /// The share of the volume that is left at a distance.
    float GainAt(float distance) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    friend class Audio;

    int voiceCount = 0;
};

/// The ear, usually on the camera. Of several, the one enabled last hears.
class AudioListener : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}
