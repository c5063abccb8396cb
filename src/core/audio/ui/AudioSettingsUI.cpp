/*
 * Ties sliders to channel volumes while the screen is enabled. OnEnabled shows the current volumes
 * and starts listening, OnValueChanged applies each move, and OnDisabled stops listening and
 * saves.
 */
#include "core/audio/ui/AudioSettingsUI.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace Taldorin::Audio::UI {

void AudioSettingsUI::AudioSlider::Describe(TypeBuilder<AudioSlider>& type) {
    type.Field("SoundType", &AudioSlider::SoundType);
    type.Field("Slider", &AudioSlider::Slider);
    type.Field("AudioClip", &AudioSlider::AudioClip);
    type.Field("AudioClipDelay", &AudioSlider::AudioClipDelay);
}

void AudioSettingsUI::Describe(TypeBuilder<AudioSettingsUI>& type) {
    type.Field("AudioSliders", &AudioSettingsUI::AudioSliders);
    type.Method("OnValueChanged", &AudioSettingsUI::OnValueChanged);
}

void AudioSettingsUI::OnValueChanged(float value, int index) {
    AudioSlider& entry = AudioSliders.at(static_cast<size_t>(index));
    AudioManager& audio = AudioManager::Instance();
    // The slider's own value wins; the passed one counts for an entry without a slider.
    const float volume = entry.Slider ? entry.Slider->Value() : value;
    audio.SetVolume(entry.SoundType, volume);
    if (entry.SoundType == SoundType::FX)
        audio.SetVolume(SoundType::Voice, volume);
    const double now = GetClock().Time();
    // With a delay of 0.1 and a sample at 5.0, a move at 5.05 changes the volume without a sample,
    // and one at 5.2 plays again.
    if (entry.AudioClip && now > entry.time + entry.AudioClipDelay) {
        audio.PlayOneShot(entry.AudioClip, 1, entry.SoundType, 1);
        entry.time = now;
    }
}

void AudioSettingsUI::OnEnabled() {
    const AudioManager& audio = AudioManager::Instance();
    // Goes by index because the listener keeps it to find the entry again; entries without a
    // slider are skipped but still take up a number.
    for (size_t index = 0; index < AudioSliders.size(); ++index) {
        const Ref<Slider> slider = AudioSliders[index].Slider;
        if (!slider)
            continue;
        // Set without notifying, so that showing the volume is not taken for a move of the slider.
        slider->Store(audio.GetVolume(AudioSliders[index].SoundType), Slider::Notify::No);
        // Taken away again on disabling, so that each opening of the screen listens once.
        slider->OnChanged.Add(this, [this, index](float value) { OnValueChanged(value, static_cast<int>(index)); });
    }
}

void AudioSettingsUI::OnDisabled() {
    for (const AudioSlider& entry : AudioSliders)
        if (entry.Slider)
            entry.Slider->OnChanged.RemoveAllOf(this);
    AudioManager::Instance().Save();
}

}
