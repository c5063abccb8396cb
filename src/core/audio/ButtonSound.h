#pragma once

#include "core/audio/AudioInfo.h"

namespace Taldorin::Audio {

/// The sounds of a button's pointer events, on one channel.
class ButtonSound : public engine::Asset {
public:
    ::SoundType SoundType = ::SoundType::UI;
    SoundClipSettings OnClick;
    SoundClipSettings OnUp;
    SoundClipSettings OnDown;
    SoundClipSettings OnEnter;
    SoundClipSettings OnExit;

    static void Describe(engine::TypeBuilder<ButtonSound>& type);
};

}
