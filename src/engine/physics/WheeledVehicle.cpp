#include "engine/physics/WheeledVehicle.h"

#include "engine/physics/backend/Simulation.h"
#include "engine/scene/World.h"

#include <limits>

namespace engine {

namespace {

constexpr int WheelCount = 4;

/// The wheels' rays start this far above the origin, which is also the highest ledge that they can mount.
constexpr float MountHeight = 1.1f;

/// How far the springs give under the weight, and how much further a wheel can hang and still grip.
constexpr float Sag = 0.2f;
constexpr float Droop = 0.4f;
constexpr float SpringDamping = 8;

/// Past this compression the springs harden, and the hull may be about to touch the ground.
constexpr float BumpStop = 0.42f;
constexpr float BumpStiffening = 4;
constexpr float HardestPush = 6 * GravityAcceleration;

/// The engine makes up for slopes up to the first of these, and the tracks have no hold beyond the second.
constexpr float EasySlope = 32;
constexpr float SteepestSlope = 46;

/// How quickly the wanted speed is closed on, in seconds, and the wanted turn, in radians a second squared.
constexpr float SpeedResponse = 0.2f;
constexpr float TurnAcceleration = 7;
constexpr float TurnShareAtTopSpeed = 0.6f;

/// Below this speed the throttle, not the motion, says which way the vehicle is going.
constexpr float CrawlSpeed = 1;

/// How far below the centre of mass the tracks push, which makes the hull nod and lean.
constexpr float LeanLever = 1.1f;

/// How firmly a vehicle in the air is levelled, so that it lands on its tracks.
constexpr float AirLevelling = 5;
constexpr float AirDamping = 2.5f;

}

/// The vehicle's axes on the ground under it.
struct WheeledVehicle::Footing {
    Vec3 up;
    Vec3 forward;
    Vec3 right;

    /// In 0..1.
    float grip = 0;
};

void WheeledVehicle::Describe(TypeBuilder<WheeledVehicle>& type) {
    type.Order(-790);
    type.Field("TopSpeedForward", &WheeledVehicle::TopSpeedForward);
    type.Field("TopSpeedReverse", &WheeledVehicle::TopSpeedReverse);
    type.Field("TyreFriction", &WheeledVehicle::TyreFriction);
    type.Field("MaxBrakeForce", &WheeledVehicle::MaxBrakeForce);
    type.Field("SteeringLimitRatio", &WheeledVehicle::SteeringLimitRatio);
    type.Field("AntiRoll", &WheeledVehicle::AntiRoll);
    type.Field("Acceleration", &WheeledVehicle::Acceleration);
    type.Field("RollingDrag", &WheeledVehicle::RollingDrag);
    type.Field("TurnRate", &WheeledVehicle::TurnRate);
    type.Field("FullSteerInput", &WheeledVehicle::FullSteerInput);
    type.Field("TrackWidth", &WheeledVehicle::TrackWidth);
    type.Field("Wheelbase", &WheeledVehicle::Wheelbase);
    type.Field("GroundLayers", &WheeledVehicle::GroundLayers);
}

void WheeledVehicle::OnWake() {
    body = GetOwner().Find<Body>();
    body->Proxy().leastSize = {TrackWidth, 2, Wheelbase};
    body->Proxy().drive = [this] { Step(); };
}

void WheeledVehicle::OnDestroyed() {
    if (body) {
        body->Proxy().drive = nullptr;
        body->Proxy().carried = false;
    }
}

void WheeledVehicle::Step() {
    const Footing footing = CarryOnSprings();
    speed = Dot(body->Velocity(), footing.forward);
    if (groundedWheels > 0) {
        Drive(footing);
        Steer(footing);
    } else if (footing.up.y > 0) {
        const Vec3 spin = body->AngularVelocity();
        const Vec3 levelling = Cross(footing.up, Axis::Up) * AirLevelling - Flat(spin) * AirDamping;
        body->SetAngularVelocity(spin + levelling * PhysicsStepSeconds);
    }
}

WheeledVehicle::Footing WheeledVehicle::CarryOnSprings() {
    BodyProxy& proxy = body->Proxy();
    ColliderIndex& colliders = GetWorld().Get<Physics>().GetSimulation().Index();
    const btTransform pose = proxy.Pose();
    const Vec3 up = FromBullet(pose.getBasis().getColumn(1));

    groundedWheels = 0;
    Vec3 normals;
    float deepest = 0;
    const auto mountOf = [&](int wheel) {
        return pose * btVector3(wheel % 2 ? TrackWidth / 2 : -TrackWidth / 2, MountHeight,
                                wheel / 2 ? Wheelbase / 2 : -Wheelbase / 2);
    };
    const Vec3 reach = -up * (MountHeight + Sag + Droop);
    // The four rays lie close together, so the colliders' trees are walked once for all of them.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    for (int wheel = 0; wheel < WheelCount; ++wheel) {
        const Vec3 start = FromBullet(mountOf(wheel));
        low = glm::min(low, glm::min(start, start + reach));
        high = glm::max(high, glm::max(start, start + reach));
    }
    colliders.GatherNearby(low, high, {GroundLayers, &proxy});
    for (int wheel = 0; wheel < WheelCount; ++wheel) {
        const btVector3 mount = mountOf(wheel);
        const Vec3 start = FromBullet(mount);
        const auto hit = colliders.CastNearby(start, start + reach);
        if (!hit)
            continue;
        ++groundedWheels;
        normals += hit->normal;

        const btVector3 arm = mount - proxy.rigid.getCenterOfMassPosition();
        const float compression = MountHeight + Sag - hit->distance;
        const float rising = proxy.rigid.getVelocityInLocalPoint(arm).dot(ToBullet(hit->normal));
        const float stroke = compression + std::max(compression - BumpStop, 0.0f) * BumpStiffening;
        const float push = Clamp(GravityAcceleration * stroke / Sag - SpringDamping * rising, 0, HardestPush);
        // A force, unlike an impulse, leaves the velocity as it is for the other wheels.
        proxy.rigid.applyForce(ToBullet(hit->normal * (push * body->Mass / WheelCount)), arm);
        deepest = std::max(deepest, compression);
    }
    proxy.carried = groundedWheels == WheelCount && deepest < BumpStop;

    Footing footing;
    footing.up = groundedWheels > 0 ? Normalized(normals) : up;
    footing.forward = Normalized(ProjectOnPlane(FromBullet(pose.getBasis().getColumn(2)), footing.up));
    footing.right = Cross(footing.up, footing.forward);
    footing.grip = std::min(static_cast<float>(groundedWheels) / 2, 1.0f) *
                   InverseLerp(SteepestSlope, EasySlope, Angle(footing.up, Axis::Up));
    return footing;
}

void WheeledVehicle::Drive(const Footing& footing) {
    const Vec3 gravity(0, -GravityAcceleration, 0);
    const float limit = TyreFriction * GravityAcceleration * footing.grip;
    const float along = (WantedAcceleration() - Dot(gravity, footing.forward)) * footing.grip;
    const float across = -Dot(body->Velocity() / PhysicsStepSeconds + gravity, footing.right);

    btRigidBody& rigid = body->Proxy().rigid;
    const Vec3 lever = -footing.up * LeanLever;
    rigid.applyForce(ToBullet(footing.forward * (Clamp(along, -limit, limit) * body->Mass)), ToBullet(lever));
    rigid.applyForce(ToBullet(footing.right * (Clamp(across, -limit, limit) * body->Mass)),
                     ToBullet(lever * (1 - Clamp01(AntiRoll)) * 0.5f));
}

void WheeledVehicle::Steer(const Footing& footing) {
    const bool backing = std::abs(speed) < CrawlSpeed ? ThrottleInput < 0 : speed < 0;
    const float limit = Lerp(1, Clamp01(SteeringLimitRatio * TurnShareAtTopSpeed), Ratio(speed, TopSpeedForward));
    const float steer = IsEnabled() ? Clamp(Ratio(SteerInput, FullSteerInput), -limit, limit) : 0;
    const float wanted = steer * TurnRate * DegreesToRadians * (backing ? -1 : 1);

    const Vec3 spin = body->AngularVelocity();
    const float turning = Dot(spin, footing.up);
    const float next = MoveTowards(turning, wanted, TurnAcceleration * PhysicsStepSeconds);
    body->SetAngularVelocity(spin + footing.up * (next - turning));
}

float WheeledVehicle::WantedAcceleration() const {
    const float brake = IsEnabled() ? Clamp01(std::max(BrakeInput, HandbrakeInput)) : 1;
    const float throttle = Clamp(ThrottleInput, -1, 1) * (1 - brake);
    const float slowing = RollingDrag + brake * Ratio(MaxBrakeForce, body->Mass);
    if (throttle == 0)
        return Clamp(-speed / PhysicsStepSeconds, -slowing, slowing);

    const float wanted = (throttle * (throttle > 0 ? TopSpeedForward : TopSpeedReverse) - speed) / SpeedResponse;
    return throttle > 0 ? Clamp(wanted, -slowing, Acceleration) : Clamp(wanted, -Acceleration, slowing);
}

}
