#pragma once

#include "engine/behavior/Variable.h"
#include "engine/scene/Component.h"

/// The battle's register of combatants. It keeps the allies that enemies may attack, the enemies, and the convoy
/// defenders, publishes them to every behaviour tree as the globals "Targets", "Enemy" and "Agents", gives the
/// computer-driven tanks their avoidance priorities as they register, and answers the homing weapons' request for a
/// random enemy. Killed combatants stay listed: whoever reads a list skips the dead and the vanished.
class GameManager : public engine::Component {
public:
    /// Placed where an enemy is killed.
    engine::Ref<engine::SceneObject> EnemyDestroyedEffect;

    static void Describe(engine::TypeBuilder<GameManager>& type);

    void AddEnemyTarget(engine::Ref<engine::SceneObject> ally);

    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> player);
    void EventManager_OnRegisterAlly(engine::Ref<engine::Transform> ally);
    void EventManager_OnRegisterNavAgent(engine::Ref<engine::Transform> agent);
    void EventManager_OnRegisterEnemy(engine::Ref<engine::Transform> enemy);
    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> enemy);
    void EventManager_OnAgentKilled(engine::Ref<engine::Transform> agent);
    engine::Ref<engine::Transform> OnRequestRandomEnemy(engine::Ref<engine::Transform> requester);

    const engine::ObjectList& Targets() const { return *enemyTargetsList; }
    const engine::ObjectList& Enemies() const { return *enemysList; }
    const engine::ObjectList& Agents() const { return *navAgentList; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void Publish(const char* name, const std::shared_ptr<engine::ObjectList>& list);

    int allyCounter = 1;
    int priorityCounter = 11;
    std::shared_ptr<engine::ObjectList> enemyTargetsList = std::make_shared<engine::ObjectList>();
    std::shared_ptr<engine::ObjectList> enemysList = std::make_shared<engine::ObjectList>();
    std::shared_ptr<engine::ObjectList> navAgentList = std::make_shared<engine::ObjectList>();
};
