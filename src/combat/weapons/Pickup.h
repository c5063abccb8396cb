#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

/// Something left on the field to collect: when a vehicle enters its trigger it credits its contents once,
/// announces the collection on the hub, flies its visual to the collector and removes itself.
class Pickup : public engine::Component, public engine::ContactListener {
public:
    static constexpr float FlightSeconds = 0.35f;

    PickupType Type = PickupType::Cash;
    SpecialType special = SpecialType::Repair;
    bool isSpecial = false;
    engine::Ref<engine::AudioClip> PickupSound;

    /// The amount announced; the fixed kinds overwrite it.
    float Value = 0;

    static void Describe(engine::TypeBuilder<Pickup>& type);

    /// Sets the amount, and lets the pickup be collected again.
    void SetPickup(float value);
    void IsPickupSpecial();
    void TweenToPosition(engine::Vec3 pos);
    void CompleteTween();

    bool IsPickedUp() const { return pickedUp; }

    void OnTriggerEntered(engine::Collider& other) override;

private:
    bool pickedUp = false;
};
