/*
 * Answers ray, sweep and overlap questions from the simulation's index, and drives the simulation
 * from the phases that Run is given. A ray is a swept ball of radius zero, so CastRay goes through
 * CastSphere. One phase steps the bodies, and the next shows them between their last two poses by
 * the clock's blend.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/backend/Simulation.h"
#include "engine/physics/backend/Surfaces.h"
#include "engine/scene/World.h"

namespace engine {

Physics::Physics(World& world) : clock(world.GetClock()), simulation(std::make_unique<Simulation>(world)) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::CastRay(const Ray& ray, float distance, LayerMask layers) {
    return CastSphere(ray, 0, distance, layers);
}

std::optional<Hit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return simulation->Index().Cast(from, to, 0, {layers});
}

std::optional<Hit> Physics::CastSphere(const Ray& ray, float radius, float distance, LayerMask layers) {
    // Normalizing makes the distance count in world units: direction (0, 0, 2) and distance 5 end
    // 5 away. A negative distance becomes 0, and an infinite one stops at UnlimitedDistance.
    const Vec3 end = ray.origin + Normalized(ray.direction) * Clamp(distance, 0, UnlimitedDistance);
    return simulation->Index().Cast(ray.origin, end, radius, {layers});
}

std::vector<Ref<Collider>> Physics::Overlap(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> colliders;
    for (const ColliderProxy* proxy : simulation->Index().Overlap(center, radius, {layers}))
        colliders.push_back(proxy->reference);
    return colliders;
}

LayerMask Physics::LayersMeeting(int layer) const {
    return simulation->LayersMeeting(layer);
}

std::vector<Vec3> Physics::SceneryTriangles(LayerMask layers) {
    std::vector<Vec3> corners;
    for (const ColliderProxy* proxy : simulation->Scenery())
        if (layers.Has(proxy->layer))
            AppendSurface(*proxy, corners);
    return corners;
}

void Physics::CatchUp() {
    simulation->CatchUp();
}

void Physics::Run(Phase phase) {
    if (phase == Phase::Physics)
        simulation->Step();
    else if (phase == Phase::AfterPhysics)
        simulation->ShowBodies(clock.PhysicsBlend());
}

}
