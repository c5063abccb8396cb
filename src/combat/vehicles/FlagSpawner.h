#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {
class Cloth;
}

/// Marks the flag mount of a model, and can freeze the flag where it hangs, as the garage does.
class FlagSpawner : public engine::Component {
public:
    engine::Ref<engine::Cloth> flag;
    engine::Ref<engine::SceneObject> FlagPrefab;
    engine::Ref<engine::Texture> DefaultFlag;

    static void Describe(engine::TypeBuilder<FlagSpawner>& type);

    /// The flag is part of the model, so there is nothing to make.
    void SpawnFlag() {}

    /// Makes every body under the mount kinematic.
    void DisableFlagPhysics();
};
