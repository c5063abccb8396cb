#include "combat/weapons/Gun.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

void Gun::Describe(TypeBuilder<Gun>& type) {
    type.Field("SpecialGunSpawnPoint", &Gun::SpecialGunSpawnPoint);
    type.Field("Barrels", &Gun::Barrels);
    type.Field("FirePositions", &Gun::FirePositions);
    type.Field("LockRotation", &Gun::LockRotation);
    type.Field("CanPitch", &Gun::CanPitch);
    type.Field("RotationLimit", &Gun::RotationLimit);
}

Transform& Gun::Parent() {
    if (!_parent)
        _parent = GetTransform().Root();
    return *_parent;
}
