#pragma once

#include "engine/scene/Component.h"

/// One gun of a weapon group, on its gun model: it turns within a yaw arc and knows its muzzles and the mounts of
/// a special turret.
class Gun : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> SpecialGunSpawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> Barrels;

    /// One shell leaves each of these per shot; the first is where aim and line of fire are measured from.
    std::vector<engine::Ref<engine::Transform>> FirePositions;

    /// The gun never turns.
    bool LockRotation = false;

    /// The barrels follow the camera's pitch.
    bool CanPitch = false;

    /// The allowed yaw arc, lower and upper, in degrees.
    engine::Vec2 RotationLimit;

    static void Describe(engine::TypeBuilder<Gun>& type);

    void SetRotationLimit(engine::Vec2 limit) { RotationLimit = limit; }

    /// The vehicle that carries the gun; the gun's root until somebody sets it.
    engine::Transform& Parent();
    void SetParent(engine::Transform& vehicle) { _parent = vehicle; }

private:
    engine::Ref<engine::Transform> _parent;
};
