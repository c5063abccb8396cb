#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The light, sky and haze of a place.
struct Weather {
    /// The compass direction in which the sun stands, and its height above the horizon, in degrees.
    float SunBearing = 215;
    float SunHeight = 42;
    Color Sun{0.62f, 0.56f, 0.44f};

    /// What surfaces get without the sun, when they face up and when they face down.
    Color SkyLight{0.58f, 0.64f, 0.76f};
    Color GroundLight{0.44f, 0.42f, 0.38f};

    Color Zenith{0.27f, 0.51f, 0.82f};
    Color Haze{0.78f, 0.86f, 0.91f};
    Color Clouds{1, 1, 1, 0.9f};

    /// The share of the sky under cloud.
    float CloudCover = 0.45f;

    /// The distance at which the haze hides half of a thing.
    float HazeDistance = 600;

    /// How far from the camera things cast shadows. Less gives sharper ones, 0 none.
    float ShadowDistance = 110;

    Vec3 TowardsSun() const { return FromEuler({-SunHeight, SunBearing, 0}) * Axis::Forward; }
};

/// Sets the weather while it runs. Of several, the one enabled last counts.
class Atmosphere : public Component, public Weather {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}
