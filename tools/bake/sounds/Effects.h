#pragma once

#include "bake/sounds/Sources.h"

namespace bake {

/// Applies what a layer asks for, in this order: filters, envelope, distortion, gain, pan, echo and reverberation.
/// The last two make the signal longer.
void ApplyEffects(Signal& signal, const engine::Node& layer, const Playing& playing);

/// Takes out what lies too low to hear, which would only use up headroom.
void RemoveOffset(Signal& signal);

}
