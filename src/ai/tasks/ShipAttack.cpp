/*
 * Chooses a target and passes it to the vehicle's listener at every tick. With useTags the
 * candidates are gathered into a list that is kept between ticks, and Pick, which derived tasks
 * may replace, chooses among them; otherwise the fixed target is passed on. The task reports
 * Running whether or not there was anything to attack.
 */
#include "ai/tasks/ShipAttack.h"

#include "ai/setup/BehaviorEventListener.h"
#include "ai/tasks/TreeLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void ShipAttack::Describe(TypeBuilder<ShipAttack>& type) {
    type.Field("objectLayerMask", &ShipAttack::objectLayerMask);
    type.Field("magnitude", &ShipAttack::magnitude);
    type.Field("useTags", &ShipAttack::useTags);
    type.Field("useTagsAndTarget", &ShipAttack::useTagsAndTarget);
    type.Field("targetTag", &ShipAttack::targetTag);
    type.Field("target", &ShipAttack::target);
    type.Field("returnedObject", &ShipAttack::returnedObject);
}

void ShipAttack::OnCreated() {
    listener = TreeLinks::Listener(*this);
    // Must come before the test of useTags, or candidates would not be gathered here for a tree
    // that sets only useTagsAndTarget.
    if (useTagsAndTarget.Get())
        useTags.Set(true);
    if (useTags.Get()) {
        Gather();
        attackTarget = Pick();
    }
}

void ShipAttack::Gather() {
    // Candidates that have vanished go, so that a list of none but those is gathered anew, as when the player's
    // vehicle is built again.
    std::erase_if(objects, [](const Ref<SceneObject>& each) { return !each; });
    // One surviving candidate is enough to keep the list, so objects that appear later join only
    // after all of the old ones have gone.
    if (!objects.empty())
        return;
    if (useTagsAndTarget.Get())
        objects.push_back(target.Get());
    const std::string tag = targetTag.Get();
    if (tag.empty()) {
        for (const Ref<Collider>& collider :
             GetWorld().Get<Physics>().Overlap(GetTransform().Position(), magnitude.Get(), objectLayerMask))
            objects.push_back(collider->GetOwner());
    } else {
        for (const Ref<SceneObject>& each : GetWorld().FindAllByTag(tag))
            objects.push_back(each);
    }
}

float ShipAttack::SquaredDistanceTo(const SceneObject& object) const {
    return SquaredLength(object.GetTransform().Position() - GetTransform().Position());
}

Ref<SceneObject> ShipAttack::Pick() {
    Ref<SceneObject> nearest;
    objectdistance.clear();
    for (const Ref<SceneObject>& each : objects) {
        if (!each)
            continue;
        const float distance = objectdistance.emplace_back(SquaredDistanceTo(*each));
        // Squares keep the order of distances: 3 and 4 compare as 9 and 16. On a tie the earlier
        // candidate stays. The first one found is taken without comparison, as lastDistance still
        // holds the value of an earlier pick.
        if (!nearest || distance < lastDistance) {
            nearest = each;
            lastDistance = distance;
        }
    }
    // With no candidate left the previous target is returned, which may itself be absent by now;
    // OnTick tests for that before giving the order.
    return nearest ? nearest : attackTarget;
}

TaskStatus ShipAttack::OnTick() {
    if (useTags.Get()) {
        returnedObject.Set(nullptr);
        Gather();
        attackTarget = Pick();
        returnedObject.Set(attackTarget);
        // The choice is published in returnedObject even without a listener; only the order to
        // fire needs one.
        if (attackTarget && listener)
            listener->ShipAttack(attackTarget);
    } else if (listener && target.Get()) {
        listener->ShipAttack(target.Get());
    }
    return TaskStatus::Running;
}
