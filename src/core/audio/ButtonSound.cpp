/*
 * Lists a button's channel and its five event sounds for the type builder, each under the name of
 * its member.
 */
#include "core/audio/ButtonSound.h"

using namespace engine;

namespace Taldorin::Audio {

void ButtonSound::Describe(TypeBuilder<ButtonSound>& type) {
    type.Field("SoundType", &ButtonSound::SoundType);
    type.Field("OnClick", &ButtonSound::OnClick);
    type.Field("OnUp", &ButtonSound::OnUp);
    type.Field("OnDown", &ButtonSound::OnDown);
    type.Field("OnEnter", &ButtonSound::OnEnter);
    type.Field("OnExit", &ButtonSound::OnExit);
}

}
