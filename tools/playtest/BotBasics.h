#pragma once

#include "combat/damage/Health.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

/// What the bot's planning and its hands on the controls both need.
namespace Playtest::bot {

/// The controls that it touches, by their paths on the screen.
inline constexpr const char* StickControl = "Controls/Joystick";

/// Below this share of its health it counts as hurt: it repairs, and goes out of its way for a repair left lying.
inline constexpr float HurtShare = 0.55f;

inline float Flat(engine::Vec3 vector) {
    return std::sqrt(vector.x * vector.x + vector.z * vector.z);
}

inline bool IsAlive(const engine::Ref<engine::Transform>& unit) {
    if (!unit || !unit->GetOwner().IsActive())
        return false;
    const engine::Ref<Health> health = unit->GetOwner().Find<Health>();
    return !health || health->IsAlive();
}

}
