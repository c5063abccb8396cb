#pragma once

#include "engine/render/Frustum.h"

namespace engine {

class Camera;
struct Weather;

constexpr int ShadowMapSize = 1536;

/// What one camera sees in one picture, and the ball ahead of it in which things have shadows.
struct View {
    const Camera& camera;
    const Weather& weather;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;
    Frustum frustum;

    /// Turns a distance into the one at which things would look as large through an ordinary lens.
    float lensFactor = 1;

    Vec3 shadowCenter;
    float shadowRadius = 0;
    Mat4 worldToShadow;
    Frustum shadowFrustum;
    Vec3 shadowPerHeight;

    View(const Camera& camera, const Weather& weather);

    /// False when the shadow that a thing throws on level ground at its foot lies out of sight.
    bool MayShowShadowOf(const Bounds& box) const {
        const Vec3 reach = shadowPerHeight * box.extents.y;
        return frustum.Touches({box.center + reach, box.extents + glm::abs(reach)});
    }

    bool ReceivesShadow(Vec3 center, float radius) const {
        return SquaredLength(center - shadowCenter) < (shadowRadius + radius) * (shadowRadius + radius);
    }
};

}
