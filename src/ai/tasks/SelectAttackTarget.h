#pragma once

#include "ai/tasks/SightFields.h"
#include "engine/behavior/Task.h"

class Health;

/// Chooses between the player and a turret: whichever is in view, the player first. A turret whose health has run
/// out is dropped.
class SelectAttackTarget : public engine::ActionTask, public SightFields {
public:
    engine::SharedTransform PlayerTarget;
    engine::SharedTransform TurretTarget;
    engine::SharedTransform CurrentAttackTarget;

    SelectAttackTarget() : SightFields(0, 0) {}

    static void Describe(engine::TypeBuilder<SelectAttackTarget>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    bool InView(const engine::Ref<engine::Transform>& candidate) const;

    engine::Ref<Health> targetHealth;
};
