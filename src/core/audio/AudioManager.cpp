/*
 * Plays the game's sounds and keeps its volumes. A sound asked for by id goes through the sound
 * table, where one matching entry is picked, and on to its channel's source, which is made on
 * first use and feeds the mixer group of the same name. A channel volume goes into the
 * AudioVolumes list and from there, as decibels, to the mixer. Save writes that list and the
 * master volume to the preferences, and Load reads them back and applies them. Ini must have set
 * the table before ids find anything.
 */
#include "core/audio/AudioManager.h"

#include "core/storage/SerializeToString.h"
#include "engine/audio/Audio.h"
#include "engine/base/Enum.h"
#include "engine/content/Library.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace Taldorin::Audio {

namespace {

// Saved volumes are found again only under these keys, so a changed key loses what players have
// stored.
constexpr const char* MasterVolumesKey = "MasterVolumes";
constexpr const char* AudioVolumesKey = "AudioVolumes";

}

void AudioManager::AudioVolume::Describe(TypeBuilder<AudioVolume>& type) {
    type.Field("Name", &AudioVolume::Name);
    type.Field("Volume", &AudioVolume::Volume);
}

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Order(-300);
    type.Field("MasterMixer", &AudioManager::MasterMixer);
    type.Field("AudioVolumes", &AudioManager::AudioVolumes);
    type.Field("masterVolumes", &AudioManager::masterVolumes);
    type.Method("StopMusic", &AudioManager::StopMusic);
    type.Method("Save", &AudioManager::Save);
    type.Method("Load", &AudioManager::Load);
}

AudioSource& AudioManager::GetAudioSources(SoundType type) {
    // The reference points into the map, so assigning to it below stores the new source; a channel
    // asked for the first time gets an empty entry here.
    Ref<AudioSource>& source = AudioSources[type];
    // A source whose object is already being destroyed counts as gone, so that no sound starts on
    // it.
    if (!source || source->GetOwner().IsBeingDestroyed())
        source = &CreateAudioAudioSource(EnumName(type));
    return *source;
}

// The name serves twice: "Music" gives the object "Music_Audio" and selects the mixer group
// "Music". The source is not entered in AudioSources here; GetAudioSources does that.
AudioSource& AudioManager::CreateAudioAudioSource(const std::string& name) {
    SceneObject& object = GetWorld().CreateObject(name + "_Audio");
    AudioSource& source = object.Add<AudioSource>();
    source.PlayOnEnable = false;
    source.SpatialBlend = 0;
    if (MasterMixer)
        source.Output = MasterMixer->FindGroup(name);
    return source;
}

Ref<AudioGroup> AudioManager::GetAudioMixerGroup(SoundType type) const {
    return MasterMixer ? MasterMixer->FindGroup(EnumName(type)) : nullptr;
}

void AudioManager::PlayOneShot(Ref<AudioClip> clip, float volume, SoundType type, float pitch) {
    if (!clip)
        return;
    AudioSource& source = GetAudioSources(type);
    source.Pitch = pitch;
    source.PlayOnce(clip, volume);
}

void AudioManager::PlayOneShot(const SoundClipSettings& settings, SoundType type) {
    if (settings.AudioClip)
        GetAudioSources(type).PlayOnce(settings.AudioClip, settings.volume);
}

void AudioManager::PlayOneShot(std::string_view id, SoundType type) {
    if (const auto settings = PickAudioSettings(id, type))
        PlayOneShot(*settings, type);
}

// An empty list plays nothing and never reaches Pick. The pitch of 1 also undoes one that an
// earlier sound left on the channel.
void AudioManager::PlayRandomOneShot(const std::vector<Ref<AudioClip>>& clips, float volume, SoundType type) {
    if (!clips.empty())
        PlayOneShot(GetWorld().Get<engine::Audio>().GetRandom().Pick(clips), volume, type, 1);
}

void AudioManager::PlayMusic(Ref<AudioClip> clip, float volume) {
    AudioSource& source = GetAudioSources(SoundType::Music);
    // Music that was stopped starts again, though its clip is still set.
    if (source.Clip == clip && source.IsPlaying())
        return;
    source.Volume = volume;
    source.Clip = clip;
    source.Loop = true;
    source.Play();
}

// An id with several clips is drawn anew at each call, so a repeated call may switch to another
// track instead of leaving the music alone.
void AudioManager::PlayMusic(std::string_view id) {
    if (const auto settings = PickAudioSettings(id, SoundType::Music))
        PlayMusic(*settings);
}

void AudioManager::PlayMusic(std::string_view id, float volume) {
    if (const auto settings = PickAudioSettings(id, SoundType::Music))
        PlayMusic(settings->AudioClip, volume);
}

void AudioManager::StopMusic() {
    GetAudioSources(SoundType::Music).Stop();
}

void AudioManager::StopAllSounds(bool ignoreMusic) {
    // If no music source was ever made, this is null and equals none of the sources found, so all
    // of them stop.
    const Ref<AudioSource> music = AudioSources[SoundType::Music];
    for (const Ref<AudioSource>& source : GetWorld().FindAll<AudioSource>())
        if (!(ignoreMusic && source == music))
            source->Stop();
}

std::vector<SoundIdSettings> AudioManager::GetAudioSettings(std::string_view id, SoundType type) const {
    return AudioInfo ? AudioInfo->GetAudioSettings(id, type) : std::vector<SoundIdSettings>();
}

// The list is the authority: a name it lacks changes neither the list nor the mixer. A volume of
// 1.4 is stored and sent as 1.
void AudioManager::SetVolume(std::string_view name, float volume) {
    const auto entry = std::ranges::find(AudioVolumes, name, &AudioVolume::Name);
    if (entry == AudioVolumes.end())
        return;
    entry->Volume = Clamp01(volume);
    SetVolumeInMixer(name, entry->Volume);
}

void AudioManager::SetVolume(SoundType type, float volume) {
    SetVolume(EnumName(type), volume);
}

float AudioManager::GetVolume(SoundType type) const {
    const auto entry = std::ranges::find(AudioVolumes, EnumName(type), &AudioVolume::Name);
    return entry != AudioVolumes.end() ? entry->Volume : 1;
}

// This volume goes to the audio service, not through the mixer, and is kept as given, without a
// clamp.
void AudioManager::SetMasterVolume(float volume) {
    masterVolumes = volume;
    GetWorld().Get<engine::Audio>().MasterVolume = volume;
}

void AudioManager::SetVolumeInMixer(std::string_view name, float volume) {
    // Without a mixer the call does nothing and stays silent; the warning comes only when a mixer
    // refuses the name.
    if (MasterMixer && !MasterMixer->SetExposedDecibels(name, ToDecibels(volume)))
        LogWarning("The mixer exposes no volume '{}'", name);
}

float AudioManager::EaseOut(float t, float b, float c, float d) {
    // A duration of zero would divide by zero, so the end value is returned at once.
    if (d == 0)
        return b + c;
    // Halfway, with b 0 and c and d 1, rest is -0.5, its fourth power 0.0625 and the result
    // 0.9375.
    const float rest = t / d - 1;
    return b + c * (1 - rest * rest * rest * rest);
}

// Volume 0 gives SilentDecibels and volume 1 gives 0 decibels. Volume 0.5 eases to 0.9375, which
// leaves only a sixteenth of the way down to silence.
float AudioManager::ToDecibels(float volume) {
    const float loudness = Clamp01(EaseOut(volume, 0, 1, 1));
    return Lerp(AudioGroup::SilentDecibels, 0, loudness);
}

void AudioManager::Save() {
    Preferences& preferences = GetWorld().Get<Preferences>();
    preferences.SetFloat(MasterVolumesKey, masterVolumes);
    // An empty list is not written, so it can't replace volumes saved earlier.
    if (!AudioVolumes.empty())
        preferences.SetString(AudioVolumesKey, SerializeToString::XmlSerializeToString(AudioVolumes));
    preferences.Flush();
}

void AudioManager::Load() {
    const Preferences& preferences = GetWorld().Get<Preferences>();
    SetMasterVolume(preferences.GetFloat(MasterVolumesKey, 1));
    // Text that is missing or can't be read ends as an empty list, which the next step replaces
    // with the defaults. A list that was read replaces the one in memory as a whole.
    AudioVolumes =
        SerializeToString::XmlDeserializeFromString<std::vector<AudioVolume>>(preferences.GetString(AudioVolumesKey))
            .value_or(std::vector<AudioVolume>());
    if (AudioVolumes.empty())
        AudioVolumes = CreateDefaultAudioVolumes();
    // The list alone makes no sound louder or softer; each entry has to be sent to the mixer as
    // well.
    for (const AudioVolume& entry : AudioVolumes)
        SetVolumeInMixer(entry.Name, entry.Volume);
}

std::vector<AudioManager::AudioVolume> AudioManager::CreateDefaultAudioVolumes() {
    std::vector<AudioVolume> volumes;
    for (const SoundType type : EnumValues<SoundType>())
        volumes.push_back({.Name = EnumName(type), .Volume = 1});
    return volumes;
}

void AudioManager::Ini() {
    AudioInfo = GetWorld().GetLibrary().FindAsset<Audio::AudioInfo>(std::string("Taldorin/") + FileName);
    if (!AudioInfo) {
        emptyInfo = std::make_unique<Audio::AudioInfo>();
        AudioInfo = emptyInfo.get();
    }
}

void AudioManager::OnFirstFrame() {
    // A copy that a later scene brought is on its way out.
    if (UnSafeInstance() != this)
        return;
    // Without a mixer Load is not called, so the master volume isn't read from the preferences
    // either.
    if (!MasterMixer)
        LogWarning("--------Unable To Load MasterMixer-----------");
    else
        Load();
}

// The sources sit on objects of their own, which would not go with the manager's object. An entry
// may be null, as a lookup in the map can add one without a source.
void AudioManager::OnDestroyed() {
    for (const auto& [type, source] : AudioSources)
        if (source)
            source->GetOwner().Destroy();
}

// The entry is returned by value because the list it is picked from ends with this function.
std::optional<SoundIdSettings> AudioManager::PickAudioSettings(std::string_view id, SoundType type) {
    const std::vector<SoundIdSettings> settings = GetAudioSettings(id, type);
    if (settings.empty())
        return std::nullopt;
    return GetWorld().Get<engine::Audio>().GetRandom().Pick(settings);
}

}
