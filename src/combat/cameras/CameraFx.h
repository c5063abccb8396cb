#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Tween;
}

/// Shakes the battle camera when the player's gun fires or a mech's foot lands, and swells its view on a boost.
class CameraFx : public engine::Component {
public:
    struct ShakeSettings {
        float Duration = 0.5f;
        float Intensity = 5;
        int Vibrato = 20;

        /// Degrees.
        float Randomness = 40;

        static void Describe(engine::TypeBuilder<ShakeSettings>& type);
    };

    ShakeSettings FiredShake;
    ShakeSettings WalkShake;
    float FovBoostDuration = 1;
    float FovMax = 90;
    float FovMin = 60;
    engine::Curve BoostCurve;

    static void Describe(engine::TypeBuilder<CameraFx>& type);

    void Shake(const ShakeSettings& settings);
    void Swell();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Tween> shake;
    engine::Ref<engine::Tween> swell;
    engine::Ref<engine::Camera> cam;
};
