#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

namespace Taldorin::Audio {

/// The channels are shared by the whole game.
using ::SoundType;

/// A clip and the volume at which it plays.
struct SoundClipSettings {
    float volume = 1;
    engine::Ref<engine::AudioClip> AudioClip;

    static void Describe(engine::TypeBuilder<SoundClipSettings>& type);
};

/// A clip of the sound table. Entries of one channel that share an id are alternatives of one sound.
struct SoundIdSettings : SoundClipSettings {
    std::string id;

    static void Describe(engine::TypeBuilder<SoundIdSettings>& type);
};

/// The sounds of one channel.
struct SoundTypeList {
    ::SoundType SoundType = ::SoundType::Music;
    std::vector<SoundIdSettings> AudioSettings;

    static void Describe(engine::TypeBuilder<SoundTypeList>& type);
};

/// The sound table: the game's sounds by channel and id, so that code names a sound and content picks its clips.
class AudioInfo : public engine::Asset {
public:
    /// A new table has an empty list for each channel.
    std::vector<SoundTypeList> soundTypeList;

    AudioInfo();

    static void Describe(engine::TypeBuilder<AudioInfo>& type);

    /// The entries of the first list of the channel with exactly that id, in the table's order.
    std::vector<SoundIdSettings> GetAudioSettings(std::string_view id, SoundType type) const;
};

}
