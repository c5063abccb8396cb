#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

/// Lets go of on-screen toggles that stay pressed after the last finger has left the screen.
class InputToggles : public engine::Component {
public:
    std::vector<engine::Ref<engine::Toggle>> Toggles;

    static void Describe(engine::TypeBuilder<InputToggles>& type);

protected:
    void OnPhysicsStep() override;
};
