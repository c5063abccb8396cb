/*
 * Collects combatants from EventManager's registration events into three lists and republishes a
 * list to the behaviour trees whenever one of its events comes in. Registration also hands out the
 * tanks' avoidance priorities from two running counters. Deaths are treated unequally: a killed
 * agent leaves its list, while a killed enemy stays and only gets an effect. Requests for a random
 * enemy therefore check for life themselves. The event subscriptions last from OnEnabled to
 * OnDisabled.
 */
#include "ai/registry/GameManager.h"

#include "ai/units/EnemyTankAI.h"
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

using namespace engine;

namespace {

// Ignores null and repeated objects, so registering twice leaves one entry. The search is linear
// and keeps the order of registration.
bool AddOnce(ObjectList& list, const Ref<SceneObject>& object) {
    if (!object || std::find(list.begin(), list.end(), object) != list.end())
        return false;
    list.push_back(object);
    return true;
}

// A vanished object and one without Health both count as not living.
bool IsLiving(const Ref<SceneObject>& object) {
    if (!object)
        return false;
    const Ref<Health> health = object->Find<Health>();
    return health && health->IsAlive();
}

}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("EnemyDestroyedEffect", &GameManager::EnemyDestroyedEffect);
    type.Method("AddEnemyTarget", &GameManager::AddEnemyTarget);
}

void GameManager::OnEnabled() {
    EventManager::OnRegisterPlayer.Add(this, &GameManager::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterAlly.Add(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterNavAgent.Add(this, &GameManager::EventManager_OnRegisterNavAgent);
    EventManager::OnRegisterEnemy.Add(this, &GameManager::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Add(this, &GameManager::EventManager_OnEnemyKilled);
    EventManager::OnAgentKilled.Add(this, &GameManager::EventManager_OnAgentKilled);
    EventManager::OnRequestRandomEnemy.Add(this, &GameManager::OnRequestRandomEnemy);
    // Enemy numbering restarts at 1 with each enabling, replacing the counter's initial value,
    // while the ally counter runs on.
    priorityCounter = 1;
}

void GameManager::OnDisabled() {
    EventManager::OnRegisterPlayer.Remove(this, &GameManager::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterAlly.Remove(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterNavAgent.Remove(this, &GameManager::EventManager_OnRegisterNavAgent);
    EventManager::OnRegisterEnemy.Remove(this, &GameManager::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Remove(this, &GameManager::EventManager_OnEnemyKilled);
    EventManager::OnAgentKilled.Remove(this, &GameManager::EventManager_OnAgentKilled);
    EventManager::OnRequestRandomEnemy.Remove(this, &GameManager::OnRequestRandomEnemy);
}

// The tilt is read once, on the first frame, and only its x and y are passed on.
void GameManager::OnFirstFrame() {
    const Vec3 tilt = GetWorld().Get<Device>().Acceleration();
    EventManager::SetXAcceleration(tilt.x);
    EventManager::SetYAcceleration(tilt.y);
}

// A global is first set when its list is first published, so a tree that reads one earlier finds
// nothing from this manager.
void GameManager::Publish(const char* name, const std::shared_ptr<ObjectList>& list) {
    GetWorld().Get<BehaviorTrees>().SetGlobal(name, Variable(list));
}

void GameManager::AddEnemyTarget(Ref<SceneObject> ally) {
    AddOnce(*enemyTargetsList, ally);
    Publish("Targets", enemyTargetsList);
}

void GameManager::EventManager_OnRegisterPlayer(Ref<Transform> /*player*/) {}

// Allies go into the list that enemies attack. Only those with an EnemyTankAI use up a number, so
// tank, ship, tank gives the tanks 1 and 2.
void GameManager::EventManager_OnRegisterAlly(Ref<Transform> ally) {
    if (!ally)
        return;
    AddEnemyTarget(ally->GetOwner());
    if (const Ref<EnemyTankAI> tank = ally->GetOwner().Find<EnemyTankAI>())
        tank->SetNavAgentPriority(allyCounter++);
}

// Enemies count separately from allies, so a tank on each side can hold the same priority. An
// enemy that registers again draws a new number but is not listed twice.
void GameManager::EventManager_OnRegisterEnemy(Ref<Transform> enemy) {
    if (!enemy)
        return;
    if (const Ref<EnemyTankAI> tank = enemy->GetOwner().Find<EnemyTankAI>())
        tank->SetNavAgentPriority(priorityCounter++);
    AddOnce(*enemysList, enemy->GetOwner());
    Publish("Enemy", enemysList);
}

void GameManager::EventManager_OnRegisterNavAgent(Ref<Transform> agent) {
    if (agent)
        AddOnce(*navAgentList, agent->GetOwner());
    Publish("Agents", navAgentList);
}

void GameManager::EventManager_OnAgentKilled(Ref<Transform> agent) {
    if (agent) {
        // The entry is matched by the agent's root object, so a part of the unit may report the
        // death, provided the root is what was registered.
        const Ref<SceneObject> root = agent->GetOwner().Root();
        std::erase(*navAgentList, root);
    }
    Publish("Agents", navAgentList);
}

// Without an effect set, or when the pool has none to give, the death passes with nothing shown.
void GameManager::EventManager_OnEnemyKilled(Ref<Transform> enemy) {
    if (!enemy || !EnemyDestroyedEffect)
        return;
    if (const Ref<SceneObject> effect = EventManager::RequestSpawnProjectile(EnemyDestroyedEffect))
        effect->GetTransform().SetPosition(enemy->Position());
}

Ref<Transform> GameManager::OnRequestRandomEnemy(Ref<Transform> /*requester*/) {
    const ObjectList& enemies = *enemysList;
    // This also covers an empty list, for which none_of is true, so the draw below has at least
    // one entry to pick from.
    if (std::none_of(enemies.begin(), enemies.end(), IsLiving))
        return nullptr;
    // One draw over the whole list: a dead pick answers nothing, and the weapon asks again later.
    const Ref<SceneObject>& pick = GetRandom().Pick(enemies);
    // With one living enemy among four listed, about three requests in four come back null, so
    // callers must expect that.
    return IsLiving(pick) ? Ref<Transform>(pick->GetTransform()) : nullptr;
}
