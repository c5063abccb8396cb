#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// Plays a mech's footsteps, which its walk calls at each footfall, and tells the camera that a foot came down.
class MechAudio : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> WalkAudioClips;

    /// The smoothed walking direction, which the walk's animation writes; steps are quiet near 0.
    float MovementSpeed = 0;
    bool mechAnimationHasAudioScript = false;

    static void Describe(engine::TypeBuilder<MechAudio>& type);

    void PlayRandomWalkAudio();

protected:
    void OnWake() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};
