#pragma once

#include "combat/weapons/Fireable.h"

/// What the enemies' weapon groups share: their shells come from the pool and fly on "EnemyFire", and their guns
/// turn towards where they fire.
class EnemyFireGroup : public Fireable {
public:
    static void Describe(engine::TypeBuilder<EnemyFireGroup>& type);

    engine::Ref<engine::SceneObject> SpawnProjectile() override;
    /// A pooled shell keeps the layer of whoever fired it last, so it is put on the enemies' fire each time.
    void SetLayer(engine::SceneObject& object) override;

protected:
    /// Turns every gun towards the heading of the point.
    void TurnGuns(engine::Vec3 point);
};
