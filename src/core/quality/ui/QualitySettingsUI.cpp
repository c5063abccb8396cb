/*
 * Connects the two quality sliders to QualityManager. Opening the menu shows the current levels
 * and starts listening, each change is applied at once with a sound, and closing the menu stops
 * listening and saves. Either slider may be missing.
 */
#include "core/quality/ui/QualitySettingsUI.h"

#include "core/audio/AudioManager.h"
#include "core/quality/QualityManager.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace Taldorin::Quality::UI {

void QualitySettingsUI::Describe(TypeBuilder<QualitySettingsUI>& type) {
    type.Field("AntiAliasingSilder", &QualitySettingsUI::AntiAliasingSilder);
    type.Field("TextureQuality", &QualitySettingsUI::TextureQuality);
    type.Field("ButtonSound", &QualitySettingsUI::ButtonSound);
    type.Method("OnAntiAliasingChanged", &QualitySettingsUI::OnAntiAliasingChanged);
    type.Method("OnTextureQualityChanged", &QualitySettingsUI::OnTextureQualityChanged);
}

void QualitySettingsUI::OnAntiAliasingChanged(float value) {
    QualityManager::SetAntiAliasing(RoundToInt(value));
    Audio::AudioManager::Instance().PlayOneShot(ButtonSound, 1, ::SoundType::UI, 1);
}

void QualitySettingsUI::OnTextureQualityChanged(float value) {
    // The slider runs opposite to the level, so its value is turned round before it is set.
    QualityManager::SetTextureQuality(Mirrored(value));
    Audio::AudioManager::Instance().PlayOneShot(ButtonSound, 1, ::SoundType::UI, 1);
}

void QualitySettingsUI::OnEnabled() {
    // Taken away again on disabling, so that each opening of the menu listens once.
    if (AntiAliasingSilder) {
        // Stored without notifying, so that opening the menu neither sets the level again nor
        // plays the sound.
        AntiAliasingSilder->Store(static_cast<float>(QualityManager::AntiAliasing()), Slider::Notify::No);
        AntiAliasingSilder->OnChanged.Add(this, &QualitySettingsUI::OnAntiAliasingChanged);
    }
    if (TextureQuality) {
        TextureQuality->Store(static_cast<float>(Mirrored(static_cast<float>(QualityManager::TextureQuality()))),
                              Slider::Notify::No);
        TextureQuality->OnChanged.Add(this, &QualitySettingsUI::OnTextureQualityChanged);
    }
}

void QualitySettingsUI::OnDisabled() {
    if (AntiAliasingSilder)
        AntiAliasingSilder->OnChanged.Remove(this, &QualitySettingsUI::OnAntiAliasingChanged);
    if (TextureQuality)
        TextureQuality->OnChanged.Remove(this, &QualitySettingsUI::OnTextureQualityChanged);
    // The setters only apply a level, so this is where the menu's changes reach the preferences.
    QualityManager::Save();
}

// With a slider Max of 3, value 3 gives level 0 and value 1 gives level 2, and level 2 gives value
// 1 again. This holds from 0 to Max. It reads Max from the slider, so TextureQuality must be set.
int QualitySettingsUI::Mirrored(float value) const {
    return std::abs(RoundToInt(value) - RoundToInt(TextureQuality->Max));
}

}
