#pragma once

#include "core/audio/AudioInfo.h"
#include "core/base/Singleton.h"
#include "engine/audio/AudioSource.h"

#include <map>

namespace Taldorin::Audio {

/// The sound service: one source to a channel, each into the mixer's group of the channel's name, which plays
/// one-shot sounds and looped music by clip or by the id of the sound table. It keeps a volume to a channel, which the
/// settings screen sets, the mixer hears as decibels and the plain preferences keep.
class AudioManager : public Singleton<AudioManager> {
public:
    /// A channel's volume as it is saved.
    struct AudioVolume {
        std::string Name;
        float Volume = 1;

        static void Describe(engine::TypeBuilder<AudioVolume>& type);
    };

    /// The sound table is the asset of this name under "Taldorin/".
    static constexpr const char* FileName = "Audio";

    /// With a group and an exposed volume for each channel's name.
    engine::Ref<engine::AudioMixer> MasterMixer;
    std::map<SoundType, engine::Ref<engine::AudioSource>> AudioSources;
    engine::Ref<Audio::AudioInfo> AudioInfo;
    std::vector<AudioVolume> AudioVolumes;
    float masterVolumes = 1;

    static void Describe(engine::TypeBuilder<AudioManager>& type);

    /// The channel's source, made anew when there is none or a scene change took it away.
    engine::AudioSource& GetAudioSources(SoundType type);
    engine::AudioSource& CreateAudioAudioSource(const std::string& name);

    /// For components that have sources of their own. Absent without a mixer.
    engine::Ref<engine::AudioGroup> GetAudioMixerGroup(SoundType type) const;

    /// The pitch stays on the channel's source for the sounds after it.
    void PlayOneShot(engine::Ref<engine::AudioClip> clip, float volume, SoundType type, float pitch);
    void PlayOneShot(const SoundClipSettings& settings, SoundType type);

    /// One of the table's entries with the id, each as likely.
    void PlayOneShot(std::string_view id, SoundType type);
    void PlayRandomOneShot(const std::vector<engine::Ref<engine::AudioClip>>& clips, float volume, SoundType type);

    /// Loops the clip on the music channel. Music that already plays this clip goes on as it was.
    void PlayMusic(engine::Ref<engine::AudioClip> clip, float volume);
    void PlayMusic(const SoundIdSettings& settings) { PlayMusic(settings.AudioClip, settings.volume); }
    void PlayMusic(std::string_view id);
    void PlayMusic(std::string_view id, float volume);
    void StopMusic();

    /// Every source of an active object, whoever owns it.
    void StopAllSounds(bool ignoreMusic);

    std::vector<SoundIdSettings> GetAudioSettings(std::string_view id, SoundType type) const;

    /// Only a channel that the list holds; the volume is clamped to 0..1.
    void SetVolume(std::string_view name, float volume);
    void SetVolume(SoundType type, float volume);

    /// 1 for a channel that the list lacks.
    float GetVolume(SoundType type) const;
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return masterVolumes; }
    void SetVolumeInMixer(std::string_view name, float volume);

    /// Quartic: from b at time 0 by c at time d, fast at first.
    static float EaseOut(float t, float b, float c, float d);

    /// A volume of 0..1 as the mixer's decibels, loud for most of the range.
    static float ToDecibels(float volume);

    void Save();
    void Load();
    static std::vector<AudioVolume> CreateDefaultAudioVolumes();

protected:
    void Ini() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    /// One of the channel's entries with the id, each as likely; none when there is none.
    std::optional<SoundIdSettings> PickAudioSettings(std::string_view id, SoundType type);

    /// The table used when content has none.
    std::unique_ptr<Audio::AudioInfo> emptyInfo;
};

}
