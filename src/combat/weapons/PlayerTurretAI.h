#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class BoundsBox;

/// Chooses the special turret's target: the crosshair's target while it lies within 100 units in plain view,
/// else the nearest registered enemy within 100 units that the turret can see.
class PlayerTurretAI : public engine::Component {
public:
    struct TurretEnemy {
        engine::Ref<engine::Transform> Enemy;
        float Distance = std::numeric_limits<float>::infinity();
        engine::Ref<::BoundsBox> BoundsBox;
    };

    /// The ray's length, and the bound on the squared distance.
    static constexpr float VIEW_DISTANCE = 10000.0f;

    /// What blocks the turret's view.
    engine::LayerMask ViewLayer = engine::LayerMask::All();

    static void Describe(engine::TypeBuilder<PlayerTurretAI>& type);

    engine::Ref<engine::Transform> GetTarget() const;

    void OnRegisterEnemy(engine::Ref<engine::Transform> enemy);
    void OnEnemyKilled(engine::Ref<engine::Transform> enemy);
    void OnTargetChanged(engine::Ref<engine::Transform> target);

    const std::vector<TurretEnemy>& Enemies() const { return enemyList; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Vec3 AimPoint(engine::Transform& root, engine::Ref<::BoundsBox> box) const;
    bool IsVisible(engine::Transform& root, engine::Vec3 aim) const;

    /// Measures the record; true when it lies within reach.
    bool Measure(TurretEnemy& record) const;
    void Remove(size_t index);

    engine::Ref<engine::Transform> playerTarget;
    engine::Ref<::BoundsBox> playerBoundsBox;
    bool usePlayerTarget = false;
    std::vector<TurretEnemy> enemyList;
    int enemyListCount = 0;
    int currentTargetIndex = -1;
};
