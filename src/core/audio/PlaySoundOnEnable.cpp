/*
 * Plays a clip through the object's audio source, which OnWake finds and routes to the channel's
 * mixer group. OnEnabled leads to PlaySound, at once or by a delayed call, and that takes its clip
 * from NextClip. The delayed calls name PlaySound and OnComplete by text, so the names listed in
 * Describe must match them.
 */
#include "core/audio/PlaySoundOnEnable.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Audio {

void MinMax::Describe(TypeBuilder<MinMax>& type) {
    type.Field("Enable", &MinMax::Enable);
    type.Field("Min", &MinMax::Min);
    type.Field("Max", &MinMax::Max);
}

void PlaySoundOnEnable::Describe(TypeBuilder<PlaySoundOnEnable>& type) {
    type.Field("SoundType", &PlaySoundOnEnable::SoundType);
    type.Field("PlayType", &PlaySoundOnEnable::PlayType);
    type.Field("Delay", &PlaySoundOnEnable::Delay);
    type.Field("DisableOnComplete", &PlaySoundOnEnable::DisableOnComplete);
    type.Field("RandomPitch", &PlaySoundOnEnable::RandomPitch);
    type.Field("RandomVolume", &PlaySoundOnEnable::RandomVolume);
    type.Field("AudioClips", &PlaySoundOnEnable::AudioClips);
    type.Method("PlaySound", &PlaySoundOnEnable::PlaySound);
    type.Method("OnComplete", &PlaySoundOnEnable::OnComplete);
}

void PlaySoundOnEnable::PlaySound() {
    // Taken before the source is checked, so the turn of InOrder moves on even when there is no
    // source.
    const Ref<AudioClip> clip = NextClip();
    if (!clip)
        return;
    if (!_audioSource) {
        LogError("{} has no audio source to play on", LogName());
        return;
    }
    Random& random = GetWorld().Get<engine::Audio>().GetRandom();
    // With a range switched off, the source keeps the value it has.
    if (RandomPitch.Enable)
        _audioSource->Pitch = random.Range(RandomPitch.Min, RandomPitch.Max);
    if (RandomVolume.Enable)
        _audioSource->Volume = random.Range(RandomVolume.Min, RandomVolume.Max);
    _audioSource->PlayOnce(clip);
    if (DisableOnComplete)
        CallAfter(clip->Length(), "OnComplete");
}

void PlaySoundOnEnable::OnComplete() {
    GetOwner().SetActive(false);
}

void PlaySoundOnEnable::OnWake() {
    // The channel is read on waking, so changing SoundType afterwards does not reroute the source.
    _audioSource = GetOwner().Find<AudioSource>();
    if (_audioSource)
        _audioSource->Output = AudioManager::Instance().GetAudioMixerGroup(SoundType);
}

void PlaySoundOnEnable::OnEnabled() {
    if (Delay != 0)
        CallAfter(Delay, "PlaySound");
    else
        PlaySound();
}

Ref<AudioClip> PlaySoundOnEnable::NextClip() {
    const int count = static_cast<int>(AudioClips.size());
    if (count == 0)
        return nullptr;
    if (PlayType == Audio::PlayType::InOrder) {
        // With 3 clips the index runs 0, 1, 2, 0. The remainder taken here keeps it in range if
        // the list has shrunk since the last play.
        const int index = _orderCount % count;
        _orderCount = (index + 1) % count;
        return AudioClips[static_cast<size_t>(index)];
    }
    // The ends get half a share each, as the designers tuned the sounds with this pick.
    const float r = GetWorld().Get<engine::Audio>().GetRandom().Value();
    // With 4 clips, a draw of 0.9 gives 3.6, which rounds to 4 and is held to the last index, 3.
    const int index = std::min(RoundToInt(r * static_cast<float>(count)), count - 1);
    return AudioClips[static_cast<size_t>(index)];
}

}
