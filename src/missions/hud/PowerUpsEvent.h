#pragma once

#include "core/types/GameEnums.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

/// Turns the special powers' clicks and uses into reactions that content wires, such as a flash on the HUD.
class PowerUpsEvent : public engine::Component {
public:
    engine::WiredEvent<SpecialType> OnUse;
    engine::WiredEvent<SpecialType> OnClick;

    static void Describe(engine::TypeBuilder<PowerUpsEvent>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnSpecialClick(SpecialType type, int amount);
    void EventManager_OnSpecialUsed(SpecialType type, int amount);
};
