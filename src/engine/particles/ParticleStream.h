#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A colour that changes over time. Content writes `[[time, colour], ...]`, or one colour.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;

    static void Describe(TypeBuilder<Gradient>& type);

    /// White without keys.
    Color Evaluate(float time) const;
};

/// How a particle's picture is turned: to the camera, stretched along its flight, level with the ground, or
/// standing on its lower edge.
enum class Facing { Camera, Flight, Flat, Upright };

/// One kind of particle and how an emitter gives it off. Each pair of numbers is a range, from which every particle
/// draws its own value. Directions are the emitter's; curves and gradients run over a life from 0 to 1.
class ParticleStream : public Asset {
public:
    /// Particles at the start of each of the emitter's runs, per second, and per metre that it moves.
    int Burst = 0;
    float Rate = 0;
    float RatePerMetre = 0;

    /// Seconds into the run at which the stream starts.
    float Delay = 0;
    Vec2 Life{1};

    /// Particles start within `Radius` of `Offset`, and fly off at `Spread` degrees from `Direction`.
    Vec3 Offset{0};
    Vec3 Radius{0};
    Vec3 Direction{0, 0, 1};
    Vec2 Spread{0};
    Vec2 Speed{0};

    /// A steady pull in world space, such as weight, heat or wind, and the share of speed lost per second.
    Vec3 Pull{0};
    float Drag = 0;

    /// Carries the particles along with the emitter, where the default leaves them behind.
    bool Attached = false;

    /// Particles end on these layers, and the emitter's ParticleHitListener hears of it.
    LayerMask StoppedBy;

    Ref<Texture> Picture;
    engine::Facing Facing = Facing::Camera;
    Vec2 Size{1};
    Curve Growth{{{0, 1}}};

    /// The height as a multiple of the width.
    float Stretch = 1;

    /// Degrees at birth, and per second.
    Vec2 Angle{0, 360};
    Vec2 Spin{0};

    Gradient Colors;
    Vec2 Brightness{1};

    /// 0 covers what lies behind, as smoke does, and 1 only adds light to it.
    Curve Glow;

    static void Describe(TypeBuilder<ParticleStream>& type);
};

}
