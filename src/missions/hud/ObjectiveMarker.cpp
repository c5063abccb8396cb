/*
 * Decides each frame whether a HUD icon shows for one target, by walking the conditions of the
 * running objective. OnFrame gathers the mission and the target's health, Wanted picks the
 * condition to judge, and Concerns matches it against the target by identity, not by name or
 * position. Show remembers the last answer, so the icon is touched only when the answer changes.
 */
#include "missions/hud/ObjectiveMarker.h"

#include "combat/damage/Health.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "missions/Mission.h"
#include "missions/hud/ObjectiveIcon.h"
#include "missions/objectives/ConvoyObjective.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/TriggerObject.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::Hud {

namespace {

bool IsMember(const MissionDestructibles& group, const Transform& target) {
    const auto& members = group.DestructibleItems();
    return std::ranges::any_of(members, [&](const Ref<Transform>& member) { return member.Get() == &target; });
}

bool IsConvoyGoal(const MissionDestructibles& group, const Transform& target) {
    const auto* convoy = dynamic_cast<const ConvoyObjective*>(&group);
    return convoy && convoy->Waypoint() && &convoy->Waypoint()->GetTransform() == &target;
}

// The target must sit directly under the triggers' parent. The null check on that parent matters:
// without it a target that has no parent would equal an unset field and count as held ground.
bool IsHeldGround(const SceneObject& enabled, const Transform& target) {
    const Ref<DefendTerritoryObjective> defence = enabled.Find<DefendTerritoryObjective>();
    return defence && defence->TerritoryTriggersParent && target.Parent() == defence->TerritoryTriggersParent;
}

}

void ObjectiveMarker::Describe(TypeBuilder<ObjectiveMarker>& type) {
    type.Field("Target", &ObjectiveMarker::Target);
}

bool ObjectiveMarker::Concerns(const ObjectiveConditionData& condition, const Transform& target) {
    switch (condition.ConditionType) {
    case ConditionType::ReachDestination: return condition.Destination.Get() == &target;
    // A convoy's waypoint counts under ProtectTargets alone; under DestroyTargets only the group's
    // own members match.
    case ConditionType::DestroyTargets:
    case ConditionType::ProtectTargets:
        return std::ranges::any_of(condition.Destructibles, [&](const Ref<MissionDestructibles>& group) {
            return group && (IsMember(*group, target) || (condition.ConditionType == ConditionType::ProtectTargets &&
                                                          IsConvoyGoal(*group, target)));
        });
    case ConditionType::EnableObjects:
        return std::ranges::any_of(condition.EnableObjects, [&](const Ref<SceneObject>& enabled) {
            return enabled && IsHeldGround(*enabled, target);
        });
    default: return false;
    }
}

bool ObjectiveMarker::Wanted(Mission& mission, const Transform& target) {
    const MissionObjective* objective = mission.IsActive() ? mission.CurrentMissionObjective() : nullptr;
    if (!objective)
        return false;
    for (const ObjectiveConditionData& condition : objective->ObjectiveConditionData) {
        // A subscription is swapped for the global condition it points to: with 3 globals, index 2
        // is judged, while 3 or -1 is skipped. One level is followed, since a global that is
        // itself a subscription falls to the default case in Concerns.
        const ObjectiveConditionData* asked = &condition;
        if (condition.ConditionType == ConditionType::SubscribeToGlobal) {
            const auto index = static_cast<size_t>(condition.GlobalIndex);
            if (condition.GlobalIndex < 0 || index >= mission.GlobalConditions.size())
                continue;
            asked = &mission.GlobalConditions[index];
        }
        if (Concerns(*asked, target))
            return true;
    }
    return false;
}

void ObjectiveMarker::OnWake() {
    if (!Target)
        if (const Ref<SceneObject> parent = GetOwner().Parent())
            Target = parent->GetTransform();
    icon = GetOwner().Find<ObjectiveIcon>();
    // The icon must be found before this call. As shown starts true, the call gets past the
    // equality test in Show and really turns the icon off.
    Show(false);
}

void ObjectiveMarker::OnFrame() {
    if (!mission)
        mission = GetWorld().Find<Mission>();
    // A target without Health is never taken for dead, so plain places can be marked too.
    const Ref<Health> health = Target ? Target->GetOwner().Find<Health>() : nullptr;
    Show(mission && Target && !(health && !health->IsAlive()) && Wanted(*mission, *Target));
}

void ObjectiveMarker::Show(bool show) {
    if (show == shown)
        return;
    shown = show;
    if (icon)
        icon->SetEnabled(show);
}

}
