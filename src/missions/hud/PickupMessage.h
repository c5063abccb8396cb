#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class Label;
class Tween;
}

/// The short message that rises over the HUD for each pickup: "+25 CASH" and the like. A new pickup replaces the
/// message that is still rising.
class PickupMessage : public engine::Component {
public:
    engine::Ref<engine::Label> Message;

    static void Describe(engine::TypeBuilder<PickupMessage>& type);

    /// The words for a pickup.
    static std::string Label(PickupType type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Reset();
    void EventManager_OnPickup(PickupType type, float amount);

    float startY = 0;
    float tweenHeight = 0;
    engine::Ref<engine::Tween> move;
};
