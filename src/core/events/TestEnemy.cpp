/*
 * Reports one death for each time the flag is found set, while the enemy's object is still active.
 */
#include "core/events/TestEnemy.h"

#include "core/events/EventManager.h"

void TestEnemy::Describe(engine::TypeBuilder<TestEnemy>& type) {
    type.Field("killMe", &TestEnemy::killMe);
}

void TestEnemy::OnFrame() {
    if (!std::exchange(killMe, false))
        return;
    EventManager::EnemyKilled(GetTransform());
    GetOwner().SetActive(false);
}
