/*
 * Grants a pickup to the first collider that enters its trigger, then flies its model to the
 * collector and destroys the object. IsPickupSpecial turns the type into a value and perhaps a
 * power charge, which goes straight to the account. EventManager hears of the type and value in
 * either case.
 */
#include "combat/weapons/Pickup.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "flow/account/Account.h"

using namespace engine;
using Taldorin::Audio::AudioManager;

namespace {

constexpr float GoldAmount = 5;
constexpr float CashAmount = 200;

}

void Pickup::Describe(TypeBuilder<Pickup>& type) {
    type.Field("Type", &Pickup::Type);
    type.Field("PickupSound", &Pickup::PickupSound);
    type.Field("Value", &Pickup::Value);
    type.Method("SetPickup", &Pickup::SetPickup);
}

void Pickup::SetPickup(float value) {
    Value = value;
    pickedUp = false;
}

void Pickup::IsPickupSpecial() {
    isSpecial = false;
    const auto charge = [this](SpecialType power) {
        special = power;
        isSpecial = true;
        // One charge, whatever SetPickup stored.
        Value = 1;
    };
    switch (Type) {
    case PickupType::Repair: charge(SpecialType::Repair); break;
    case PickupType::Torpedo: charge(SpecialType::Torpedo); break;
    // A missile charge is credited as a torpedo's is.
    case PickupType::Missile: charge(SpecialType::Missile); break;
    case PickupType::Airstrike: charge(SpecialType::Airstrike); break;
    case PickupType::Flamethrower: charge(SpecialType::Flamethrower); break;
    case PickupType::Gold: Value = GoldAmount; break;
    case PickupType::Cash: Value = CashAmount; break;
    case PickupType::DamageIncrease:
    // These keep the Value they were given.
    case PickupType::Speed: break;
    }
}

void Pickup::OnTriggerEntered(Collider& other) {
    if (pickedUp)
        return;
    IsPickupSpecial();
    if (isSpecial) {
        Account& account = Account::Instance();
        ++account.SpecialPowerAmounts[special];
        account.AccountChanged();
    }
    EventManager::Pickup(Type, Value);
    // Set before the flight, because the object lives on until the tween ends and another entry
    // would grant it again.
    pickedUp = true;
    // Read once, so the model flies to where the collector was at the moment of contact.
    const Ref<Transform> parent = other.GetTransform().Parent();
    TweenToPosition(parent ? parent->Position() : other.GetTransform().Position());
}

void Pickup::TweenToPosition(Vec3 pos) {
    // With no child to move, no tween would ever call CompleteTween, so it is called directly.
    if (GetTransform().ChildCount() == 0) {
        CompleteTween();
        return;
    }
    Tweens::Move(GetTransform().Child(0), pos, FlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &Pickup::CompleteTween});
}

void Pickup::CompleteTween() {
    if (PickupSound)
        AudioManager::Instance().PlayOneShot(PickupSound, 1, SoundType::UI, 1);
    GetOwner().Destroy();
}
