#pragma once

#include "engine/scene/WallClock.h"

#include <algorithm>

namespace engine {

/// Frames and physics steps always have these lengths, whatever the machine's speed.
constexpr float FrameSeconds = 1.0f / 60;
constexpr float PhysicsStepSeconds = 0.02f;

/// Which time a wait or a tween counts: game time follows the time scale, real time does not.
enum class TimeBase { Game, Real };

/// The world's time. Game time and the scale survive scene loads.
class Clock {
public:
    explicit Clock(WallClock& wall) : wall(wall) {}

    /// Game seconds since the start.
    double Time() const { return time; }

    /// The game seconds of this frame, or of this physics step while one runs.
    float Delta() const { return inPhysicsStep ? PhysicsStepSeconds : delta; }
    float Delta(TimeBase base) const { return base == TimeBase::Game ? Delta() : FrameSeconds; }

    /// Seconds of all frames so far, whatever the scale.
    double UnscaledTime() const { return static_cast<double>(frameCount) / 60; }

    /// Seconds since the start by the device's clock, which also runs between frames.
    double RealTime() const { return wall.RealSeconds(); }

    std::int64_t FrameCount() const { return frameCount; }

    /// A new scale counts from the next frame.
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value > 0 ? std::min(value, MaxScale) : 0; }

    /// How far this frame lies past the last physics step, in 0..1 of a step.
    float PhysicsBlend() const { return static_cast<float>(unsimulated) / PhysicsStepSeconds; }

    const WallClock& Wall() const { return wall; }

private:
    friend class World;

    static constexpr float MaxScale = 100;

    WallClock& wall;
    double time = 0;
    double unsimulated = 0;
    float delta = FrameSeconds;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}
