#pragma once

#include "engine/scene/Component.h"

/// Keeps a water plane under the player, at sea level.
class WaterFallowSmooth : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;

    static void Describe(engine::TypeBuilder<WaterFallowSmooth>& type);

    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> player);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
};
