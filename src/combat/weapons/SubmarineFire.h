#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Can turn the fire button and the torpedo button into special-power use with a cool-down. Nothing joins its
/// handlers to the hub; a vehicle that wants it does so itself.
class SubmarineFire : public engine::Component {
public:
    float torpedoCooldown = 1;
    float homingMissileCooldown = 1;
    bool primaryTorpedoFire = false;
    std::vector<engine::Ref<engine::SceneObject>> enableOnPrimaryFire;

    static void Describe(engine::TypeBuilder<SubmarineFire>& type);

    void EventManager_OnSpecialClick(SpecialType specialType, int fireAmount);
    void EventManager_OnFireInput();

protected:
    void OnDisabled() override;

private:
    float previousTorpedoFireTime = 0;
    float previousHomingFireTime = 0;
};
