#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Ease.h"

/// How the garage camera frames one vehicle.
struct CameraSetting {
    /// The camera's distance from the vehicle.
    float Offset = 0;

    /// Seconds to get there.
    float DurationOffset = 0;
    engine::Ease Ease = engine::Ease::Linear;

    /// In degrees and in world units.
    engine::Vec3 RotationOffset{0};
    engine::Vec3 PositionOffset{0};

    static void Describe(engine::TypeBuilder<CameraSetting>& type);
};
