#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BehaviorTree;
}

/// Tells the game's behaviour tasks which vehicle their tree drives: the tree's variable "Self" names it.
class BehaviorHelper : public engine::Component {
public:
    engine::Ref<engine::BehaviorTree> _BehaviorTree;
    /// The vehicle's root object; its own object when unset.
    engine::Ref<engine::SceneObject> RootObject;

    static void Describe(engine::TypeBuilder<BehaviorHelper>& type);

    /// Writes "Self" again.
    void RegisterPlayer(engine::Ref<engine::Transform> player);

protected:
    void OnWake() override;
};
