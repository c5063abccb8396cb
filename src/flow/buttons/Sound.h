#pragma once

#include "flow/buttons/ButtonBehaviour.h"

namespace engine {
class AudioClip;
}

namespace Taldorin::Audio {
class ButtonSound;
}

namespace Taldorin::UI {

/// Plays a sound on the button's pointer events while it is interactable: those of a shared button sound when one
/// is set, else its own clips on the interface channel.
class Sound : public ButtonBehaviour {
public:
    engine::Ref<Audio::ButtonSound> OverwriteSound;
    engine::Ref<engine::AudioClip> OnClick;
    engine::Ref<engine::AudioClip> OnUp;
    engine::Ref<engine::AudioClip> OnDown;
    engine::Ref<engine::AudioClip> OnEnter;
    engine::Ref<engine::AudioClip> OnExit;

    static void Describe(engine::TypeBuilder<Sound>& type);

    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// The click's sound, whether or not the button is interactable.
    void PlayClick();

private:
    using Part = engine::Ref<engine::AudioClip> Sound::*;

    void PlayIfActive(Part own, std::size_t shared);
    void Play(Part own, std::size_t shared) const;
};

}
