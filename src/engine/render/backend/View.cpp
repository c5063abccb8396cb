#include "engine/render/backend/View.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

/// Half the height, at distance 1, of a view of 60 degrees.
constexpr float OrdinaryHalfSpan = 0.577f;

/// How far ahead of the camera the ball of shadows has its centre, in its own radii.
constexpr float ShadowLead = 0.75f;

/// How far towards the sun, and away from it, things are taken into the shadow map, in those radii.
constexpr float ShadowDepth = 1.5f;
constexpr float MinShadowRadius = 0.01f;

}

View::View(const Camera& camera, const Weather& weather)
    : camera(camera), weather(weather), eye(camera.GetTransform().Position()), right(camera.GetTransform().Right()),
      up(camera.GetTransform().Up()), forward(camera.GetTransform().Forward()), worldToClip(camera.WorldToClip()),
      frustum(worldToClip), lensFactor(camera.HalfSpan().y / OrdinaryHalfSpan) {
    shadowRadius = std::max(weather.ShadowDistance / (1 + ShadowLead), MinShadowRadius);
    shadowCenter = eye + forward * (shadowRadius * ShadowLead);

    // Moving in whole texels keeps the shadows' edges from crawling.
    const Quat toLight = Inverse(LookRotation(-weather.TowardsSun()));
    const float texel = 2 * shadowRadius / ShadowMapSize;
    const Vec3 center = glm::round(toLight * shadowCenter / texel) * texel;
    const Vec3 scale = 1.0f / (shadowRadius * Vec3(1, 1, ShadowDepth));
    worldToShadow = ComposeMatrix(Vec3(0), Quat(), scale) * ComposeMatrix(-center, toLight, Vec3(1));
    shadowFrustum = Frustum(worldToShadow);
    shadowPerHeight = -weather.TowardsSun() * Ratio(1, weather.TowardsSun().y);
}

}
