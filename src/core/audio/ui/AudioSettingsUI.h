#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace Taldorin::Audio::UI {

/// The volume screen: a slider for each channel, which sets the channel's volume and plays a sample of it. The volumes
/// are saved when the screen closes.
class AudioSettingsUI : public engine::Component {
public:
    struct AudioSlider {
        ::SoundType SoundType = ::SoundType::Music;
        engine::Ref<engine::Slider> Slider;

        /// Played when the slider moves, at most once for each delay of game time.
        engine::Ref<engine::AudioClip> AudioClip;
        float AudioClipDelay = 0.1f;

        /// The game time of the last sample.
        double time = 0;

        static void Describe(engine::TypeBuilder<AudioSlider>& type);
    };

    std::vector<AudioSlider> AudioSliders;

    static void Describe(engine::TypeBuilder<AudioSettingsUI>& type);

    /// Moving the effects' slider also sets the voices' volume.
    void OnValueChanged(float value, int index);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}
