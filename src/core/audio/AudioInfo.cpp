/*
 * Holds the sound table and answers lookups in it by channel and id. The Describe functions give
 * the nested parts their field names, from the table down to the single clip, and GetAudioSettings
 * returns copies, so a caller can't change the table through the result.
 */
#include "core/audio/AudioInfo.h"

#include "engine/base/Enum.h"

using namespace engine;

namespace Taldorin::Audio {

void SoundClipSettings::Describe(TypeBuilder<SoundClipSettings>& type) {
    type.Field("volume", &SoundClipSettings::volume);
    type.Field("AudioClip", &SoundClipSettings::AudioClip);
}

// No Base call brings in the inherited fields, so they are listed again; a field added to
// SoundClipSettings needs a line here too.
void SoundIdSettings::Describe(TypeBuilder<SoundIdSettings>& type) {
    type.Field("volume", &SoundIdSettings::volume);
    type.Field("AudioClip", &SoundIdSettings::AudioClip);
    type.Field("id", &SoundIdSettings::id);
}

void SoundTypeList::Describe(TypeBuilder<SoundTypeList>& type) {
    type.Field("SoundType", &SoundTypeList::SoundType);
    type.Field("AudioSettings", &SoundTypeList::AudioSettings);
}

AudioInfo::AudioInfo() {
    for (const SoundType type : EnumValues<SoundType>())
        soundTypeList.push_back({.SoundType = type});
}

void AudioInfo::Describe(TypeBuilder<AudioInfo>& type) {
    type.Field("soundTypeList", &AudioInfo::soundTypeList);
}

std::vector<SoundIdSettings> AudioInfo::GetAudioSettings(std::string_view id, SoundType type) const {
    std::vector<SoundIdSettings> found;
    // A channel without a list gives an empty result, as an unknown id does. With entries "hit",
    // "miss" and "hit", the id "hit" returns the first and third.
    const auto list = std::ranges::find(soundTypeList, type, &SoundTypeList::SoundType);
    if (list != soundTypeList.end())
        std::ranges::copy_if(list->AudioSettings, std::back_inserter(found),
                             [&](const SoundIdSettings& entry) { return entry.id == id; });
    return found;
}

}
