/*
 * Goes through the listed objects when the component is enabled and deactivates them, skipping
 * references that are empty.
 */
#include "core/language/GameObjectDisabler.h"

using namespace engine;

void GameObjectDisabler::Describe(TypeBuilder<GameObjectDisabler>& type) {
    type.Field("gameObjectsToDisable", &GameObjectDisabler::gameObjectsToDisable);
}

void GameObjectDisabler::OnEnabled() {
    for (const Ref<SceneObject>& object : gameObjectsToDisable)
        if (object)
            object->SetActive(false);
}
