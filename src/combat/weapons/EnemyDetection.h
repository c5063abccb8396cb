#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

class Health;

/// A trigger sphere that keeps the units inside it and, every half second while it holds any, names the living one
/// with the least health as the target to fire at. Automatic guns of the player and ground guns listen to it.
class EnemyDetection : public engine::Component, public engine::ContactListener {
public:
    struct Target {
        engine::Ref<engine::Transform> Enemy;
        engine::Ref<::Health> Health;
    };

    /// Carries the chosen target, or none when it has gone.
    using FireEvent = engine::Event<engine::Ref<engine::Transform>>;

    FireEvent FireOnEnemy;

    static void Describe(engine::TypeBuilder<EnemyDetection>& type);

    engine::Ref<engine::Transform> CurrentTarget() const { return curTarget; }
    const std::vector<Target>& Targets() const { return targets; }

    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerLeft(engine::Collider& other) override;

private:
    engine::Routine LoopThroughTargets();

    std::vector<Target> targets;
    engine::Ref<engine::Transform> curTarget;
    engine::Ref<engine::RunningRoutine> loop;
};
