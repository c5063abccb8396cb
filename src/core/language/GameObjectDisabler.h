#pragma once

#include "engine/scene/SceneObject.h"

/// Switches objects off each time it is enabled, such as what only the editor's view needs.
class GameObjectDisabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> gameObjectsToDisable;

    static void Describe(engine::TypeBuilder<GameObjectDisabler>& type);

protected:
    void OnEnabled() override;
};
