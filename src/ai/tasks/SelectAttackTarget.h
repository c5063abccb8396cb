#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/scene/Layers.h"

class Health;

/// Chooses between the player and a turret: whichever is in view, the player first. A turret whose health has run
/// out is dropped.
class SelectAttackTarget : public engine::ActionTask {
public:
    engine::SharedTransform PlayerTarget;
    engine::SharedTransform TurretTarget;
    engine::SharedTransform CurrentAttackTarget;
    engine::SharedFloat fieldOfViewAngle;
    engine::SharedFloat viewDistance;
    engine::SharedVector offset;
    engine::SharedVector targetOffset;
    engine::LayerMask ignoreLayerMask;

    static void Describe(engine::TypeBuilder<SelectAttackTarget>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    bool InView(const engine::Ref<engine::Transform>& candidate) const;

    engine::Ref<Health> targetHealth;
};
