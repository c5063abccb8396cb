#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

namespace engine {
class Damageable;
}

/// Succeeds while its target lives: the player only, both a target and its own vehicle, or one target (its own
/// object with `TargetSelf`). Life is what the target's damageable says.
class ObjectIsAlive : public engine::ConditionalTask {
public:
    bool TargetBoth = false;
    bool TargetSelf = false;
    bool TargetPlayerOnly = false;
    engine::SharedObject Target;
    engine::SharedObject Target2;

    static void Describe(engine::TypeBuilder<ObjectIsAlive>& type);

protected:
    engine::TaskStatus OnTick() override;

private:
    engine::TaskStatus PlayerOnly();
    engine::TaskStatus Both();
    engine::TaskStatus Single();

    engine::Ref<engine::Damageable> damageable1;
    engine::Ref<engine::Damageable> damageable2;
    engine::Ref<engine::SceneObject> lastSeen;
    bool alive1 = true;
    bool alive2 = true;
};
