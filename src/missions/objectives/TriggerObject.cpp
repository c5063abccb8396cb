/*
 * Tracks the colliders inside a trigger volume and raises events as they come and go. The contact
 * callbacks add and remove records in the list, and OnFrame drops those whose unit is dead or gone
 * without waiting for a leave callback. IsEmpty is a flag of its own beside the list, because a
 * spawn can mark the volume taken before anything has entered; here only BecameEmpty sets it back.
 */
#include "missions/objectives/TriggerObject.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/World.h"
#include "missions/Vitals.h"

using namespace engine;

void TriggerObject::Describe(TypeBuilder<TriggerObject>& type) {
    type.Field("triggerType", &TriggerObject::triggerType);
    type.Field("IsEmpty", &TriggerObject::IsEmpty);
}

TriggerObject& TriggerObject::AddSpawnTrigger(SceneObject& point, float radius, std::string_view layer) {
    auto& trigger = point.Add<TriggerObject>();
    // SetRadius needs the collider that OnWake finds or makes, so the trigger must have woken by
    // now.
    trigger.SetRadius(radius);
    trigger.SetLayer(layer);
    return trigger;
}

void TriggerObject::OnWake() {
    // The type is set from the collider found, so a triggerType given by content does not last.
    trigger = GetOwner().Find<Collider>();
    if (!trigger) {
        trigger = &GetOwner().Add<SphereCollider>();
        triggerType = TriggerType::SphereCollider;
    } else if (dynamic_cast<BoxCollider*>(trigger.Get())) {
        triggerType = TriggerType::BoxCollider;
    } else if (dynamic_cast<SphereCollider*>(trigger.Get())) {
        triggerType = TriggerType::SphereCollider;
    } else {
        triggerType = TriggerType::OtherCollider;
    }
    trigger->SetTrigger(true);
}

void TriggerObject::SetLayer(int layer) {
    GetOwner().SetLayer(layer);
}

void TriggerObject::SetLayer(std::string_view layerName) {
    SetLayer(GetWorld().GetLayers().Index(layerName));
}

void TriggerObject::SetRadius(float radius) {
    auto* sphere = dynamic_cast<SphereCollider*>(trigger.Get());
    if (triggerType != TriggerType::SphereCollider || !sphere) {
        LogError("Attempting to modify radius of a collider that is not of type SphereCollider");
        return;
    }
    sphere->SetRadius(radius);
}

void TriggerObject::OnTriggerEntered(Collider& other) {
    if (!trigger || !trigger->IsTrigger() || &other == trigger.Get())
        return;
    // There is one record for each collider, so a unit with two colliders inside raises two enter
    // events and both must go before the volume is empty.
    collisions.push_back({&other.GetTransform(), FindVitals(other.GetOwner(), true)});
    IsEmpty = false;
    OnVolumeEnterEvent.Raise();
    OnTransformEnterEvent.Raise(&other.GetTransform().Root());
}

void TriggerObject::OnTriggerLeft(Collider& other) {
    const auto found = std::find_if(collisions.begin(), collisions.end(), [&](const CollisionData& each) {
        return each.Transform.Get() == &other.GetTransform();
    });
    // A unit that OnFrame has already dropped has no record, so leaving late raises no second exit
    // event.
    if (found == collisions.end())
        return;
    collisions.erase(found);
    OnVolumeExitEvent.Raise();
    OnTransformExitEvent.Raise(&other.GetTransform().Root());
    if (collisions.empty())
        BecameEmpty();
}

void TriggerObject::OnFrame() {
    if (IsEmpty)
        return;
    // A volume marked taken by a spawn before its unit has entered stays taken until something leaves it.
    bool dropped = false;
    // Going backwards, an erased record does not shift those still to be visited. A handler of the
    // exit event may shorten the list, hence the repeated range check and the copied record.
    for (size_t index = collisions.size(); index-- > 0;) {
        if (index >= collisions.size())
            continue;
        const CollisionData record = collisions[index];
        if (!IsGoneOrDead(record.Transform, record.Health))
            continue;
        collisions.erase(collisions.begin() + static_cast<std::ptrdiff_t>(index));
        dropped = true;
        OnVolumeExitEvent.Raise();
    }
    if (dropped && collisions.empty())
        BecameEmpty();
}

void TriggerObject::BecameEmpty() {
    // Keeps the empty event to one for each time the volume was taken.
    if (IsEmpty)
        return;
    IsEmpty = true;
    OnVolumeEmptyEvent.Raise();
}
