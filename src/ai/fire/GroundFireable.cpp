/*
 * Fires without a behaviour tree: its own detector raises FireOnEnemy, and AutomaticFireOnTarget
 * turns that into a fire order at the target's present position. The detector is built on the
 * first frame, and OnDisabled ends the subscription.
 */
#include "ai/fire/GroundFireable.h"

#include "combat/weapons/EnemyDetection.h"
#include "engine/base/Enum.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void GroundFireable::Describe(TypeBuilder<GroundFireable>& type) {
    type.Base<EnemyFireGroup>();
    type.Method("AutomaticFireOnTarget", &GroundFireable::AutomaticFireOnTarget);
}

void GroundFireable::OnFirstFrame() {
    Fireable::OnFirstFrame();
    SceneObject& sphere = GetWorld().CreateObject("EnemyDetection" + EnumName(SlotType), GetTransform());
    // Centres the sphere on this group, so that its radius is measured from here.
    sphere.GetTransform().SetLocalPosition(Vec3(0));
    sphere.GetTransform().SetRotation(Quat(1, 0, 0, 0));
    sphere.SetLayer(GetWorld().GetLayers().Index("PlayerTriggers"));
    SphereCollider& trigger = sphere.Add<SphereCollider>();
    trigger.SetTrigger(true);
    // The reach is read once, so a later change of range does not resize the sphere.
    trigger.SetRadius(Range());
    detection = sphere.Add<EnemyDetection>();
    detection->FireOnEnemy.Add(this, &GroundFireable::AutomaticFireOnTarget);
}

void GroundFireable::OnDisabled() {
    // Only this group's own detector: a unit with several gun slots has one for each.
    if (detection)
        detection->FireOnEnemy.Remove(this, &GroundFireable::AutomaticFireOnTarget);
}

void GroundFireable::AutomaticFireOnTarget(Ref<Transform> target) {
    if (target)
        OnFireCommand(target->Position(), target, false);
}

// A slot without a projectile type does not attack, yet its guns still turn. Unlike EnemyFireable,
// the target itself goes on to Attack.
void GroundFireable::OnFireCommand(Vec3 targetPosition, Ref<Transform> target, bool /*noSpread*/) {
    if (ProjectileType != ::ProjectileType::None)
        Attack(targetPosition, target, false, false);
    TurnGuns(targetPosition);
}
