/*
 * Drives the special turret's button from four events: available, duration, cooldown and in range.
 * The first available event reveals the images and picks the icon; each later one only makes the
 * button ready again. A click ends readiness and asks for the shot, after which the duration and
 * cooldown events move the ring. The flag fireReady decides whether OnFrame may colour the button.
 */
#include "missions/hud/SpecialTurretFireButton.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace {

// Share of the remaining colour gap closed per second's worth of frame time: a frame of 0.02 s
// closes 0.2 of it.
constexpr float ColorFollowRate = 10;

}

void SpecialTurretFireButton::Describe(TypeBuilder<SpecialTurretFireButton>& type) {
    type.Field("FireButtonImage", &SpecialTurretFireButton::FireButtonImage);
    type.Field("ButtonTimerImage", &SpecialTurretFireButton::ButtonTimerImage);
    type.Field("ButtonIconImage", &SpecialTurretFireButton::ButtonIconImage);
    type.Field("TurretReadyColor", &SpecialTurretFireButton::TurretReadyColor);
    type.Field("TurretOutOfRangeColor", &SpecialTurretFireButton::TurretOutOfRangeColor);
    type.Field("TurretUsedColor", &SpecialTurretFireButton::TurretUsedColor);
    type.Field("DurationColor", &SpecialTurretFireButton::DurationColor);
    type.Field("CooldownColor", &SpecialTurretFireButton::CooldownColor);
    type.Field("CooldownColorBack", &SpecialTurretFireButton::CooldownColorBack);
    type.Method("FireButtonClicked", &SpecialTurretFireButton::FireButtonClicked);
}

void SpecialTurretFireButton::OnWake() {
    // The images' own objects are switched off, not this component, so it can still hear the event
    // that reveals them.
    ShowImages(false);
    SetClickable(false);
    if (FireButtonImage)
        FireButtonImage->SetColor(TurretReadyColor);
    if (ButtonTimerImage) {
        ButtonTimerImage->SetColor(DurationColor);
        ButtonTimerImage->SetFillAmount(0);
    }
}

void SpecialTurretFireButton::OnEnabled() {
    EventManager::OnSpecialTurretAvailable.Add(this, &SpecialTurretFireButton::EventManager_OnSpecialTurretAvailable);
    EventManager::OnUpdateSpecialTurretDuration.Add(
        this, &SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretDuration);
    EventManager::OnUpdateSpecialTurretCooldown.Add(
        this, &SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretCooldown);
    EventManager::OnSpecialTurretInRange.Add(this, &SpecialTurretFireButton::EventManager_OnSpecialTurretInRange);
}

void SpecialTurretFireButton::OnDisabled() {
    EventManager::OnSpecialTurretAvailable.Remove(this,
                                                  &SpecialTurretFireButton::EventManager_OnSpecialTurretAvailable);
    EventManager::OnUpdateSpecialTurretDuration.Remove(
        this, &SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretDuration);
    EventManager::OnUpdateSpecialTurretCooldown.Remove(
        this, &SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretCooldown);
    EventManager::OnSpecialTurretInRange.Remove(this, &SpecialTurretFireButton::EventManager_OnSpecialTurretInRange);
}

void SpecialTurretFireButton::ShowImages(bool shown) {
    for (const Ref<Image>& image : {FireButtonImage, ButtonTimerImage, ButtonIconImage})
        if (image)
            image->GetOwner().SetActive(shown);
}

void SpecialTurretFireButton::SetClickable(bool clickable) {
    if (!FireButtonImage)
        return;
    // The button is looked up on the same object as the fire image; without one there, nothing
    // happens.
    if (const Ref<Taldorin::UI::UIButton> button = FireButtonImage->GetOwner().Find<Taldorin::UI::UIButton>())
        button->SetInteractable(clickable);
}

void SpecialTurretFireButton::EventManager_OnSpecialTurretAvailable(TurretType type) {
    // The icon is chosen once, from the first gun in the database with this turret type. If none
    // matches, the sprite stays as it was, and init is set all the same.
    if (!init) {
        ShowImages(true);
        for (const Ref<SpecialGun>& gun : Database::Instance().SpecialGuns)
            if (gun && gun->TurretType == type) {
                if (ButtonIconImage)
                    ButtonIconImage->SetSprite(gun->Sprite.Value());
                break;
            }
        init = true;
    }
    SetClickable(true);
    // The ring is emptied, as the cooldown leaves it full or nearly so.
    if (ButtonTimerImage)
        ButtonTimerImage->SetFillAmount(0);
    if (FireButtonImage)
        FireButtonImage->SetColor(TurretReadyColor);
    fireReady = true;
}

void SpecialTurretFireButton::OnFrame() {
    // While the turret is not ready, the used and cooldown colours own the image; without this
    // test they would be blended away each frame.
    if (!fireReady || !FireButtonImage)
        return;
    // The flag inRange starts false, so a ready button fades to the out-of-range colour until an
    // event reports a target in range.
    const Color goal = inRange ? TurretReadyColor : TurretOutOfRangeColor;
    FireButtonImage->SetColor(Lerp(FireButtonImage->GetColor(), goal, ColorFollowRate * DeltaTime()));
}

void SpecialTurretFireButton::FireButtonClicked() {
    // Clicks are shut off and fireReady is cleared before the event goes out, so a listener that
    // answers at once by making the turret available again is not overruled afterwards.
    SetClickable(false);
    if (FireButtonImage)
        FireButtonImage->SetColor(TurretUsedColor);
    fireReady = false;
    EventManager::SpecialTurreFire();
}

void SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretDuration(float fraction) {
    if (!ButtonTimerImage)
        return;
    // The fraction is used as it comes: 0.75 fills three quarters of the ring. The colour is set
    // outright here, since a cooldown may have left it grey.
    ButtonTimerImage->SetFillAmount(fraction);
    ButtonTimerImage->SetColor(DurationColor);
    ButtonTimerImage->SetSweep(Image::Sweep::Anticlockwise);
}

void SpecialTurretFireButton::EventManager_OnUpdateSpecialTurretCooldown(float fraction) {
    if (!ButtonTimerImage)
        return;
    // The fraction is turned round: 0.75 fills a quarter of the ring, and 0 fills it whole.
    ButtonTimerImage->SetFillAmount(1 - fraction);
    ButtonTimerImage->SetSweep(Image::Sweep::Clockwise);
    const float step = ColorFollowRate * DeltaTime();
    // Each event moves both colours one step on from where they are, so the fade advances only
    // while cooldown events keep coming.
    ButtonTimerImage->SetColor(Lerp(ButtonTimerImage->GetColor(), CooldownColor, step));
    if (FireButtonImage)
        FireButtonImage->SetColor(Lerp(FireButtonImage->GetColor(), CooldownColorBack, step));
}
