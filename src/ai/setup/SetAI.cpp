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
    behavoirTree->Bind(aiTree);
    SetName();
    SetVariables();
}

void SetAI::SetName() {
    GetOwner().SetName(GetOwner().Name() + " " + EnumName(aiType));
}

void SetAI::SetVariables() {
    BehaviorTree& tree = *behavoirTree;
    const auto player = [&] { tree.SetVariable("Player", Variable(GetWorld().FindByTag("Player"))); };
    player();
    if (SetSpeed)
        tree.SetVariable("Speed", Speed);
    if (SetTargetTag)
        tree.SetVariable("TargetTag", TargetTag);

    switch (aiType) {
    case AIType::Invader:
        tree.SetVariable("GetPosFromGlobalVar", GetPosFromGlobalVar);
        if (!GetPosFromGlobalVar)
            tree.SetVariable("AttackTarget", Variable(InvaderAttackPosition));
        break;
    case AIType::Patrol: tree.SetVariable("Patrol", Variable::CopyOf(PatrolWayPoints)); break;
    case AIType::Convoy:
        if (ConvoyWayPoint)
            tree.SetVariable("WayPoint", Variable(ConvoyWayPoint));
        tree.SetVariable("IsAlone", ConvoyIsAlone);
        tree.SetVariable("UseRouteToTarget", ConvoyRouteToTarget);
        if (ConvoyRoute.size() >= 2)
            tree.SetVariable("RouteToTarget", Variable::CopyOf(ConvoyRoute));
        break;
    case AIType::ConvoyDefence:
        if (ConvoyWayPoint)
            tree.SetVariable("WayPoint", Variable(ConvoyWayPoint));
        if (ConvoyToDefend)
            tree.SetVariable("Convoy", Variable(ConvoyToDefend));
        player();
        EventManager::RegisterNavAgent(GetTransform());
        break;
    case AIType::Boss:
        tree.SetVariable("GetPosFromGlobalVar", GetPosFromGlobalVar);
        if (!GetPosFromGlobalVar)
            tree.SetVariable("AttackPosition", Variable(InvaderAttackPosition));
        tree.SetVariable("MoveToTargetPosition", MoveToAttackPosition);
        break;
    default: break;
    }
}
