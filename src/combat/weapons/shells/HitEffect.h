#pragma once

#include "core/audio/PlaySoundOnEnable.h"

/// The effect that a shell leaves where it hits: it sounds when it is spawned and goes back to the pool when done.
class HitEffect : public Taldorin::Audio::PlaySoundOnEnable {
public:
    void OnComplete() override;
};
