/*
 * Turns a press into a DoBoost event and then locks the button for ResetTime seconds. OnClick
 * starts the image's run from full to empty and the EnableAfterRest routine with the same
 * duration, so both end together. Each registered player vehicle decides, by whether it has a
 * MechPlayer, if the whole object is active.
 */
#include "missions/hud/BoostButton.h"

#include "combat/vehicles/MechPlayer.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void BoostButton::Describe(TypeBuilder<BoostButton>& type) {
    type.Field("BoostDuration", &BoostButton::BoostDuration);
    type.Field("ResetTime", &BoostButton::ResetTime);
    type.Field("BoostImage", &BoostButton::BoostImage);
    type.Field("BoostSound", &BoostButton::BoostSound);
    type.Method("OnClick", &BoostButton::OnClick);
}

void BoostButton::OnWake() {
    // Kept while the button is hidden, which is when it is needed.
    EventManager::OnRegisterPlayer.Add(this, &BoostButton::EventManager_OnRegisterPlayer);
}

void BoostButton::OnFirstFrame() {
    // Catches a player that registered before this button subscribed, whose event it would have
    // missed.
    const Ref<SceneObject> player = Player::GetPlayer();
    if (player)
        EventManager_OnRegisterPlayer(&player->GetTransform());
}

void BoostButton::OnDestroyed() {
    EventManager::OnRegisterPlayer.Remove(this, &BoostButton::EventManager_OnRegisterPlayer);
}

void BoostButton::EventManager_OnRegisterPlayer(Ref<Transform> player) {
    // A null player hides the button as well.
    GetOwner().SetActive(player && player->GetOwner().Find<MechPlayer>());
}

void BoostButton::OnEnabled() {
    button = GetOwner().Find<Taldorin::UI::UIButton>();
    // Added at each enabling and removed at each disabling, so that hiding and showing the button
    // doesn't make one press count twice.
    if (button)
        button->onClick.Add(this, &BoostButton::OnClick);
    if (BoostImage)
        BoostImage->SetFillAmount(0);
}

void BoostButton::OnDisabled() {
    if (button)
        button->onClick.Remove(this, &BoostButton::OnClick);
}

void BoostButton::OnClick() {
    EventManager::DoBoost(BoostDuration);
    if (button)
        button->SetInteractable(false);
    if (BoostImage) {
        // Filled at once, since the tween runs from the current value down to 0.
        BoostImage->SetFillAmount(1);
        Tweens::Property(*BoostImage, &Image::FillAmount, &Image::SetFillAmount, 0.0f, ResetTime).InRealTime();
    }
    // A new press restarts the rest; an older timer left running would unlock the button too
    // early.
    StopRoutine(reEnable);
    reEnable = StartRoutine(EnableAfterRest(ResetTime));
    Taldorin::Audio::AudioManager::Instance().PlayOneShot(BoostSound, 1, SoundType::UI, 1);
}

Routine BoostButton::EnableAfterRest(double seconds) {
    co_await RealSeconds(seconds);
    reEnable = nullptr;
    if (button)
        button->SetInteractable(true);
}
