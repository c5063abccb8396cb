#pragma once

#include "bake/sounds/Signal.h"

#include <cstdint>

namespace bake {

/// What a layer's source needs to know beyond the layer's own keys.
struct Playing {
    float rate = 0;

    /// The frequency of the note being played.
    float note = 440;

    /// Seconds until the note is let go, and until it has died away.
    float held = 0;
    float span = 0;

    /// In a steady loop, the seconds after which noise repeats itself.
    float period = 0;
};

/// Sounds a layer's `wave`.
Signal PlayWave(const engine::Node& layer, const Playing& playing, std::uint64_t seed);

}
