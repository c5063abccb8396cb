#pragma once

#include "engine/scene/Component.h"

/// For trying trees out: makes its tree follow the player's vehicle as soon as that registers.
class GetPlayerTestScript : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GetPlayerTestScript>& type);

    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> player);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
