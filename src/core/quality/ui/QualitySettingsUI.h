#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace Taldorin::Quality::UI {

/// The two quality sliders of the settings menu. The texture slider's right end is full resolution. The levels are
/// saved when the menu closes.
class QualitySettingsUI : public engine::Component {
public:
    engine::Ref<engine::Slider> AntiAliasingSilder;
    engine::Ref<engine::Slider> TextureQuality;

    /// Played on every change.
    engine::Ref<engine::AudioClip> ButtonSound;

    static void Describe(engine::TypeBuilder<QualitySettingsUI>& type);

    void OnAntiAliasingChanged(float value);
    void OnTextureQualityChanged(float value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The texture level of a slider's value, and the other way round.
    int Mirrored(float value) const;
};

}
