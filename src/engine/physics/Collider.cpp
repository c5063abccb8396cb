/*
 * Ties a collider component to a proxy that is made on first use and stands for it in the
 * simulation. Enabling, a new parent, a new layer or a changed trigger flag goes through Reshape,
 * which hands the proxy over; disabling takes it out again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/backend/Simulation.h"
#include "engine/scene/World.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Order(-800);
    type.Field("IsTrigger", &Collider::trigger);
    type.Field("Center", &Collider::center);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    Reshape();
}

Ref<Body> Collider::FindBody() const {
    for (Ref<SceneObject> object = GetOwner(); object; object = object->Parent())
        if (const Ref<Body> body = object->Find<Body>(); body && body->IsRunning())
            return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    // A throwaway proxy does the measuring, so the simulation's own proxy keeps its pose and
    // shape.
    ColliderProxy measured(Proxy().collider);
    if (!measured.BuildShape())
        return {GetTransform().Position(), {}};
    measured.SetPose(measured.WorldPose());
    return Bounds::FromCorners(FromBullet(measured.min), FromBullet(measured.max));
}

const std::vector<Ref<Collider>>& Collider::Inside() const {
    return Proxy().inside;
}

void Collider::Reshape() {
    if (IsRunning())
        GetWorld().Get<Physics>().GetSimulation().Update(Proxy());
}

ColliderProxy& Collider::Proxy() const {
    if (!proxy)
        proxy = std::make_unique<ColliderProxy>(const_cast<Collider&>(*this));
    return *proxy;
}

void Collider::OnDisabled() {
    GetWorld().Get<Physics>().GetSimulation().Remove(Proxy());
}

}
