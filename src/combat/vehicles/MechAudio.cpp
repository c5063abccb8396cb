/*
 * Plays a random clip for a footstep and raises the foot event. The call also hands this component
 * to the root's MechAnimtion, which then keeps MovementSpeed up to date.
 */
#include "combat/vehicles/MechAudio.h"

#include "combat/vehicles/MechAnimtion.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float QuietBelow = 0.05f;

}

void MechAudio::Describe(TypeBuilder<MechAudio>& type) {
    type.Field("WalkAudioClips", &MechAudio::WalkAudioClips);
    type.Method("PlayRandomWalkAudio", &MechAudio::PlayRandomWalkAudio);
}

void MechAudio::OnWake() {
    _audioSource = GetOwner().Find<AudioSource>();
}

void MechAudio::PlayRandomWalkAudio() {
    if (!mechAnimationHasAudioScript) {
        if (WalkAudioClips.empty() || !WalkAudioClips[0]) {
            mechAnimationHasAudioScript = true;
            return;
        }
        if (const Ref<MechAnimtion> animation = GetOwner().Root().Find<MechAnimtion>())
            animation->SetMechAudio(*this);
    }
    if (!_audioSource)
        _audioSource = GetOwner().FindInChildren<AudioSource>();
    // MovementSpeed starts at 0 and MechAnimtion writes it only after the link above, so the
    // linking call itself stays silent.
    if (std::abs(MovementSpeed) < QuietBelow || WalkAudioClips.empty())
        return;
    const Ref<AudioClip>& clip =
        WalkAudioClips[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(WalkAudioClips.size())))];
    if (_audioSource && clip) {
        _audioSource->Pitch = GetRandom().Range(0.9f, 1.1f);
        _audioSource->PlayOnce(clip);
    }
    // Raised even when there is no source or the chosen clip is null, but not for a quiet step.
    EventManager::FootHitTheFloor();
}
