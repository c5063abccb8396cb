#pragma once

#include "ai/fire/EnemyFireGroup.h"

class EnemyDetection;

/// The weapon group of a ground gun: it makes its own detector, a trigger sphere as wide as its reach, and fires at
/// whatever that names, the weakest unit inside.
class GroundFireable : public EnemyFireGroup {
public:
    static void Describe(engine::TypeBuilder<GroundFireable>& type);

    void AutomaticFireOnTarget(engine::Ref<engine::Transform> target);
    void OnFireCommand(engine::Vec3 targetPosition, engine::Ref<engine::Transform> target, bool noSpread) override;

    engine::Ref<EnemyDetection> Detection() const { return detection; }

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    engine::Ref<EnemyDetection> detection;
};
