#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

class Health;

/// A trigger volume that keeps a list of the units inside it and tells when something enters, leaves, or when it
/// has become empty. Units that die or vanish inside it are dropped at the next frame. Destinations, convoy
/// waypoints, spawn points and territory zones are made of it.
class TriggerObject : public engine::Component, public engine::ContactListener {
public:
    enum class TriggerType { SphereCollider, BoxCollider, OtherCollider };

    /// One collider inside, with the health of its unit when it has one.
    struct CollisionData {
        engine::Ref<engine::Transform> Transform;
        engine::Ref<::Health> Health;
    };

    engine::Ref<engine::Collider> trigger;
    TriggerType triggerType = TriggerType::SphereCollider;
    std::vector<CollisionData> collisions;
    bool IsEmpty = true;

    engine::Event<> OnVolumeEnterEvent;
    engine::Event<> OnVolumeExitEvent;
    engine::Event<> OnVolumeEmptyEvent;
    /// Told the root of what entered or left.
    engine::Event<engine::Ref<engine::Transform>> OnTransformEnterEvent;
    engine::Event<engine::Ref<engine::Transform>> OnTransformExitEvent;

    static void Describe(engine::TypeBuilder<TriggerObject>& type);

    /// Makes the point a place where vehicles appear: a sphere on a layer that vehicles fill, so that none appears on
    /// another.
    static TriggerObject& AddSpawnTrigger(engine::SceneObject& point, float radius, std::string_view layer);

    /// Puts the trigger's object on the layer, which decides what can enter.
    void SetLayer(int layer);
    void SetLayer(std::string_view layerName);

    /// Only for a sphere.
    void SetRadius(float radius);

    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerLeft(engine::Collider& other) override;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void BecameEmpty();
};
