/*
 * At the first frame it picks a tree asset by the combatant's part, binds it to the tree component
 * found below this object, and then fills in that part's variables. With no asset or no tree
 * component it logs an error and leaves name and variables alone. The variable names written here
 * must match those the trees read.
 */
#include "ai/setup/SetAI.h"

#include "core/events/EventManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/TreeAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void SetAI::Describe(TypeBuilder<SetAI>& type) {
    type.Field("assignAiType", &SetAI::assignAiType);
    type.Field("aiType", &SetAI::aiType);
    type.Field("SetSpeed", &SetAI::SetSpeed);
    type.Field("Speed", &SetAI::Speed);
    type.Field("SetTargetTag", &SetAI::SetTargetTag);
    type.Field("TargetTag", &SetAI::TargetTag);
    type.Field("ConvoyWayPoint", &SetAI::ConvoyWayPoint);
    type.Field("ConvoyToDefend", &SetAI::ConvoyToDefend);
    type.Field("ConvoyRouteToTarget", &SetAI::ConvoyRouteToTarget);
    type.Field("ConvoyIsAlone", &SetAI::ConvoyIsAlone);
    type.Field("GetPosFromGlobalVar", &SetAI::GetPosFromGlobalVar);
    type.Field("MoveToAttackPosition", &SetAI::MoveToAttackPosition);
    type.Field("InvaderAttackPosition", &SetAI::InvaderAttackPosition);
    type.Field("PatrolWayPoints", &SetAI::PatrolWayPoints);
    type.Field("ConvoyRoute", &SetAI::ConvoyRoute);
    type.Field("AI", &SetAI::AI);
    type.Method("SetVariables", &SetAI::SetVariables);
    type.Method("SetName", &SetAI::SetName);
}

void SetAI::OnFirstFrame() {
    if (!assignAiType)
        return;
    // The part's number is the index into AI, so the list must keep the order of AIType. With
    // three entries, 0 to 2 pass and 3 is refused, as is an empty entry.
    const auto index = static_cast<size_t>(aiType);
    if (index >= AI.size() || !AI[index]) {
        LogError("{} has no tree for {}", LogName(), EnumName(aiType));
        return;
    }
    aiTree = AI[index];
    behavoirTree = GetOwner().FindInChildren<BehaviorTree>(Search::IncludeInactive);
    if (!behavoirTree) {
        LogError("{} finds no behaviour tree to bind", LogName());
        return;
    }
    // Binding comes before SetVariables, so that the values go to a component that already holds
    // its tree.
    behavoirTree->Bind(aiTree);
    SetName();
    SetVariables();
}

void SetAI::SetName() {
    // The part is added to whatever name the object has now, so each further call adds it once
    // more.
    GetOwner().SetName(GetOwner().Name() + " " + EnumName(aiType));
}

namespace {

/// Refills a list holder from the editor's list and answers the copy that the tree is given.
Variable Refill(SharedObjects& holder, const std::vector<Ref<SceneObject>>& from) {
    ObjectList& list = holder.Items();
    // Assigning replaces what an earlier call left, so running SetVariables twice does not double
    // the points.
    list.assign(from.begin(), from.end());
    return Variable::CopyOf(holder.Get());
}

template <class T, class V>
Variable Through(Shared<T>& holder, const V& value) {
    holder.Set(value);
    return Variable(holder.Get());
}

}

void SetAI::SetVariables() {
    // Needs behavoirTree to be set, which OnFirstFrame does before it calls this.
    BehaviorTree& tree = *behavoirTree;
    const auto player = [&] { tree.SetVariable("Player", Variable(GetWorld().FindByTag("Player"))); };
    player();
    // Speed and TargetTag are written only when their switches are on; otherwise nothing here
    // touches the tree's own values.
    if (SetSpeed)
        tree.SetVariable("Speed", Through(_Speed, Speed));
    if (SetTargetTag)
        tree.SetVariable("TargetTag", Through(_TargetTag, TargetTag));

    switch (aiType) {
    case AIType::Invader:
        tree.SetVariable("GetPosFromGlobalVar", Through(_InvaderGetPosFromGlobalVar, GetPosFromGlobalVar));
        // With the switch on, InvaderAttackPosition is ignored and "AttackTarget" is not written.
        // The boss case works alike and uses the same holders, but its variable is called
        // "AttackPosition".
        if (!_InvaderGetPosFromGlobalVar.Get())
            tree.SetVariable("AttackTarget", Through(_InvaderAttackPosition, InvaderAttackPosition));
        break;
    case AIType::Patrol: tree.SetVariable("Patrol", Refill(_PatrolWayPoints, PatrolWayPoints)); break;
    case AIType::Convoy:
        if (ConvoyWayPoint)
            tree.SetVariable("WayPoint", Through(_ConvoyWayPoint, ConvoyWayPoint));
        tree.SetVariable("IsAlone", Through(_ConvoyIsAlone, ConvoyIsAlone));
        tree.SetVariable("UseRouteToTarget", Through(_ConvoyRouteToTarget, ConvoyRouteToTarget));
        // A route needs a start and an end: with a single point "RouteToTarget" is not written,
        // though "UseRouteToTarget" above still carries its switch.
        if (ConvoyRoute.size() >= 2)
            tree.SetVariable("RouteToTarget", Refill(_ConvoyRoute, ConvoyRoute));
        break;
    case AIType::ConvoyDefence:
        if (ConvoyWayPoint)
            tree.SetVariable("WayPoint", Through(_ConvoyWayPoint, ConvoyWayPoint));
        if (ConvoyToDefend)
            tree.SetVariable("Convoy", Through(_ConvoyToDefend, ConvoyToDefend));
        player();
        // Announces the defender; the ConvoyDefence task makes the matching AgentKilled call when
        // it ends.
        EventManager::RegisterNavAgent(GetTransform());
        break;
    case AIType::Boss:
        tree.SetVariable("GetPosFromGlobalVar", Through(_InvaderGetPosFromGlobalVar, GetPosFromGlobalVar));
        if (!_InvaderGetPosFromGlobalVar.Get())
            tree.SetVariable("AttackPosition", Through(_InvaderAttackPosition, InvaderAttackPosition));
        tree.SetVariable("MoveToTargetPosition", MoveToAttackPosition);
        break;
    // The remaining parts get just the values written before the switch.
    default: break;
    }
}
