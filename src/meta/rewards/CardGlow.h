#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Component;
class Image;
class Tween;
}

/// The flash of a reward card: its glow shows, brightens to 70 % white in a tenth of a second, fades out in three
/// quarters of one and hides, all on real time, so that it plays while a menu has stopped time.
class CardGlow {
public:
    static constexpr float Alpha = 0.7f;
    static constexpr float Rise = 0.1f;
    static constexpr float Fall = 0.75f;

    CardGlow() = delete;

    /// Stops the flash that `running` holds and starts a new one there. Nothing without a glow.
    static void Play(engine::Component& owner, const engine::Ref<engine::Image>& glow,
                     engine::Ref<engine::Tween>& running);
};
