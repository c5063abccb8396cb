/*
 * Turns pointer events into one-shot sounds. Each handler names its event twice, as a member
 * pointer to the button's own clip and as an index into SharedParts, and Play picks one of the two
 * sources.
 */
#include "flow/buttons/Sound.h"

#include "core/audio/AudioManager.h"
#include "core/audio/ButtonSound.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

using Audio::ButtonSound;
using Audio::SoundClipSettings;

/// The shared sound's setting for each event, in the order Click, Up, Down, Enter, Exit.
constexpr SoundClipSettings ButtonSound::*SharedParts[] = {
    &ButtonSound::OnClick, &ButtonSound::OnUp, &ButtonSound::OnDown, &ButtonSound::OnEnter, &ButtonSound::OnExit};

// The values index SharedParts, so both lists have to keep the same order: Down is 2 and picks
// ButtonSound::OnDown.
enum Event : std::size_t { Click, Up, Down, Enter, Exit };

}

void Sound::Describe(TypeBuilder<Sound>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("OverwriteSound", &Sound::OverwriteSound);
    type.Field("OnClick", &Sound::OnClick);
    type.Field("OnUp", &Sound::OnUp);
    type.Field("OnDown", &Sound::OnDown);
    type.Field("OnEnter", &Sound::OnEnter);
    type.Field("OnExit", &Sound::OnExit);
    type.Method("PlayClick", &Sound::PlayClick);
}

void Sound::OnPointerClick(const PointerEvent& /*pointer*/) {
    PlayIfActive(&Sound::OnClick, Click);
}

void Sound::OnPointerDown(const PointerEvent& /*pointer*/) {
    PlayIfActive(&Sound::OnDown, Down);
}

void Sound::OnPointerEnter(const PointerEvent& /*pointer*/) {
    PlayIfActive(&Sound::OnEnter, Enter);
}

void Sound::OnPointerExit(const PointerEvent& /*pointer*/) {
    PlayIfActive(&Sound::OnExit, Exit);
}

void Sound::OnPointerUp(const PointerEvent& /*pointer*/) {
    PlayIfActive(&Sound::OnUp, Up);
}

void Sound::PlayClick() {
    Play(&Sound::OnClick, Click);
}

void Sound::PlayIfActive(Part own, std::size_t shared) {
    if (ButtonInteractable())
        Play(own, shared);
}

// A shared sound wins outright: once it is set, the button's own clips are not looked at for any
// event. Without it, an event whose own clip is unset stays silent.
void Sound::Play(Part own, std::size_t shared) const {
    Audio::AudioManager& audio = Audio::AudioManager::Instance();
    if (OverwriteSound)
        audio.PlayOneShot((*OverwriteSound).*SharedParts[shared], OverwriteSound->SoundType);
    else if (this->*own)
        audio.PlayOneShot(this->*own, 1, Audio::SoundType::UI, 1);
}

}
