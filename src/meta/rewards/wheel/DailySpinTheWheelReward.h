#pragma once

#include "engine/scene/Component.h"

namespace Scrapvale::SpinTheWheel {

/// Marks the reward of a daily spin in a scene; it does nothing of itself.
class DailySpinTheWheelReward : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DailySpinTheWheelReward>& /*type*/) {}
};

}
