#include "engine/physics/Walker.h"

#include "engine/physics/backend/Simulation.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// The share of the difference to the wanted velocity that is made up in a second.
constexpr float MotorResponse = 5;

/// Ground this far below the feet still holds them, so that walking downhill is no series of falls.
constexpr float SnapDistance = 0.7f;
constexpr float HeightResponse = 20;
constexpr float ClimbSpeed = 9;

/// A step's top must lie this far above the ground under the feet to count as one.
constexpr float LeastStep = 0.3f;

}

void Walker::Describe(TypeBuilder<Walker>& type) {
    type.Order(-790);
    type.Field("MotorAcceleration", &Walker::MotorAcceleration);
    type.Field("StepHeight", &Walker::StepHeight);
    type.Field("Reach", &Walker::Reach);
    type.Field("SlopeLimit", &Walker::SlopeLimit);
    type.Field("GroundLayers", &Walker::GroundLayers);
}

Vec3 Walker::Velocity() const {
    return body->Velocity();
}

void Walker::OnWake() {
    body = GetOwner().Find<Body>();
    body->Proxy().drive = [this] { Step(); };
}

void Walker::OnDestroyed() {
    if (body) {
        body->Proxy().drive = nullptr;
        body->Proxy().carried = false;
    }
}

void Walker::Step() {
    BodyProxy& proxy = body->Proxy();
    ColliderIndex& colliders = GetWorld().Get<Physics>().GetSimulation().Index();
    const Vec3 feet = proxy.Position();
    const auto groundAt = [&](Vec3 place) {
        return colliders.Cast(place + Axis::Up * StepHeight, place - Axis::Up * SnapDistance, 0,
                              {GroundLayers, &proxy});
    };

    const Vec2 input = IsEnabled() ? ClampLength(MoveInput, 1) : Vec2();
    Vec3 wanted =
        Flat(GetTransform().DirectionToWorld({input.x, 0, input.y})) * MotorAcceleration * SpeedPerAcceleration;
    std::optional<Hit> footing = groundAt(feet);
    if (const std::optional<Hit> ahead = groundAt(feet + Normalized(wanted) * Reach)) {
        const Vec3 downhill = Normalized(Flat(ahead->normal));
        if (Angle(ahead->normal, Axis::Up) > SlopeLimit)
            wanted -= downhill * std::min(Dot(wanted, downhill), 0.0f);
        else if (ahead->collider->Proxy().IsConvex() && (!footing || ahead->point.y > footing->point.y + LeastStep))
            footing = ahead;
    }

    ground = footing ? footing->collider : nullptr;
    proxy.carried = footing.has_value();
    Vec3 velocity = Lerp(Flat(body->Velocity()), wanted, MotorResponse * PhysicsStepSeconds);
    velocity.y = body->Velocity().y;
    if (footing) {
        const float alongSlope = -Ratio(Dot(Flat(velocity), footing->normal), std::max(footing->normal.y, 0.5f));
        const float correction = Clamp((footing->point.y - feet.y) * HeightResponse, -ClimbSpeed, ClimbSpeed);
        velocity.y = alongSlope + correction;
        if (body->UsesGravity())
            velocity.y += GravityAcceleration * PhysicsStepSeconds;
    } else {
        // It only walks: a step or a crest must not throw it into the air.
        velocity.y = std::min(velocity.y, 0.0f);
    }
    body->SetVelocity(velocity);
}

}
