#pragma once

#include "ai/setup/AIType.h"
#include "engine/behavior/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class BehaviorTree;
class TreeAsset;
}

/// Gives a computer-driven combatant the behaviour tree of its part in the battle, and the variables that part
/// needs: patrol points, the convoy's route and escort, the invader's target. It acts once, at the first frame, so
/// spawners set `aiType` on the template or the new object before then.
class SetAI : public engine::Component {
public:
    bool assignAiType = true;
    AIType aiType = AIType::Standard;
    bool SetSpeed = false;
    float Speed = 20;
    bool SetTargetTag = false;
    std::string TargetTag;
    engine::Ref<engine::SceneObject> ConvoyWayPoint;
    engine::Ref<engine::SceneObject> ConvoyToDefend;
    bool ConvoyRouteToTarget = false;
    bool ConvoyIsAlone = true;
    /// Invaders and bosses then take their attack position from a global list instead.
    bool GetPosFromGlobalVar = false;
    bool MoveToAttackPosition = false;
    engine::Ref<engine::Transform> InvaderAttackPosition;
    std::vector<engine::Ref<engine::SceneObject>> PatrolWayPoints;
    std::vector<engine::Ref<engine::SceneObject>> ConvoyRoute;
    /// One tree for each part, in the order of AIType.
    std::vector<engine::Ref<engine::TreeAsset>> AI;

    static void Describe(engine::TypeBuilder<SetAI>& type);

    void SetVariables();
    void SetName();

    engine::Ref<engine::BehaviorTree> behavoirTree;
    engine::Ref<engine::TreeAsset> aiTree;

protected:
    void OnFirstFrame() override;

private:
    // Each value passes through a holder of its own on its way to the tree; the lists are refilled, so that the
    // tree gets a copy and the editor's list stays as it was.
    engine::SharedObjects _PatrolWayPoints;
    engine::SharedObjects _ConvoyRoute;
    engine::SharedObject _ConvoyWayPoint;
    engine::SharedObject _ConvoyToDefend;
    engine::SharedBool _ConvoyIsAlone;
    engine::SharedBool _ConvoyRouteToTarget;
    engine::SharedBool _InvaderGetPosFromGlobalVar;
    engine::SharedTransform _InvaderAttackPosition;
    engine::SharedText _TargetTag;
    engine::SharedFloat _Speed;
};
