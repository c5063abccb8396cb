/*
 * While enabled, it listens for player registrations and writes the registered vehicle's object to
 * the "FollowTarget" variable of the tree on its own object.
 */
#include "ai/setup/GetPlayerTestScript.h"

#include "combat/vehicles/Player.h"
#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void GetPlayerTestScript::Describe(TypeBuilder<GetPlayerTestScript>& type) {
    type.Method("EventManager_OnRegisterPlayer", &GetPlayerTestScript::EventManager_OnRegisterPlayer);
}

void GetPlayerTestScript::OnEnabled() {
    EventManager::OnRegisterPlayer.Add(this, &GetPlayerTestScript::EventManager_OnRegisterPlayer);
}

void GetPlayerTestScript::OnDisabled() {
    EventManager::OnRegisterPlayer.Remove(this, &GetPlayerTestScript::EventManager_OnRegisterPlayer);
}

void GetPlayerTestScript::EventManager_OnRegisterPlayer(Ref<Transform> player) {
    const Ref<BehaviorTree> tree = GetOwner().Find<BehaviorTree>();
    // A null player, or one without a Player component beside its transform, still leads to a
    // write: the tree then gets an empty reference in place of the earlier target.
    const Ref<Player> vehicle = player ? player->GetOwner().Find<Player>() : nullptr;
    if (tree)
        tree->SetVariable("FollowTarget", Variable(vehicle ? Ref<SceneObject>(vehicle->GetOwner()) : nullptr));
}
