#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioSource.h"

namespace Taldorin::Audio {

/// A range to draw a value from, when it is enabled.
struct MinMax {
    bool Enable = false;
    float Min = 0;
    float Max = 1;

    static void Describe(engine::TypeBuilder<MinMax>& type);
};

/// How the next of several clips is chosen.
enum class PlayType { InOrder, Random };

/// Plays one of its clips on its object's own source each time the object is enabled, as a hit or a shot does.
class PlaySoundOnEnable : public engine::Component {
public:
    /// The channel whose mixer group the source plays into.
    ::SoundType SoundType = ::SoundType::FX;
    Audio::PlayType PlayType = Audio::PlayType::InOrder;

    /// Game seconds between enabling and playing.
    float Delay = 0;

    /// Deactivates the object once the clip has played.
    bool DisableOnComplete = false;
    MinMax RandomPitch;
    MinMax RandomVolume;
    std::vector<engine::Ref<engine::AudioClip>> AudioClips;

    static void Describe(engine::TypeBuilder<PlaySoundOnEnable>& type);

    virtual void PlaySound();
    virtual void OnComplete();

protected:
    void OnWake() override;
    void OnEnabled() override;

private:
    engine::Ref<engine::AudioClip> NextClip();

    engine::Ref<engine::AudioSource> _audioSource;
    int _orderCount = 0;
};

}
