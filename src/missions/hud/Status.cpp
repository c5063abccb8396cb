/*
 * Fills the health bar from player health events and runs a colour pulse on it while health is
 * low. The bar's own colour, taken in OnWake, is what the pulse starts from and what recovery
 * restores, so it must be read before any pulse begins.
 */
#include "missions/hud/Status.h"

#include "core/events/EventManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

constexpr float DangerShare = 0.25f;
constexpr float PulseSeconds = 0.5f;
const Color Danger{1, 0, 0, 1};

}

void Status::Describe(TypeBuilder<Status>& type) {
    type.Field("HealthBar", &Status::HealthBar);
    type.Method("EventManager_OnPlayerHealthChanged", &Status::EventManager_OnPlayerHealthChanged);
    type.Method("EventManager_OnPlayerSpeedChanged", &Status::EventManager_OnPlayerSpeedChanged);
}

void Status::OnWake() {
    if (HealthBar)
        startColor = HealthBar->GetColor();
}

void Status::OnEnabled() {
    EventManager::OnPlayerHealthChanged.Add(this, &Status::EventManager_OnPlayerHealthChanged);
    EventManager::OnPlayerSpeedChanged.Add(this, &Status::EventManager_OnPlayerSpeedChanged);
    // Both handlers are run with starting values, no speed and full health, so the bar shows a
    // known state before the first event.
    EventManager_OnPlayerSpeedChanged(0);
    EventManager_OnPlayerHealthChanged(1);
}

void Status::OnDisabled() {
    EventManager::OnPlayerHealthChanged.Remove(this, &Status::EventManager_OnPlayerHealthChanged);
    EventManager::OnPlayerSpeedChanged.Remove(this, &Status::EventManager_OnPlayerSpeedChanged);
}

void Status::EventManager_OnPlayerHealthChanged(float fraction) {
    if (!HealthBar)
        return;
    HealthBar->SetFillAmount(fraction);
    const float fill = HealthBar->FillAmount();
    // Exactly 0.25 already counts as danger; 0.26 does not.
    if (fill > DangerShare) {
        // Stopping the pulse can leave the bar at a shade between the two colours, hence the reset
        // that follows.
        StopTween(dangerTween);
        if (HealthBar->GetColor() != startColor)
            HealthBar->SetColor(startColor);
    } else if (!IsPlaying(dangerTween)) {
        // The test above keeps further hits from starting a second pulse on top of the running
        // one.
        Image& bar = *HealthBar;
        dangerTween = Tweens::Property(bar, &Image::GetColor, &Image::SetColor, Danger, PulseSeconds)
                          .SetLoops(-1, LoopKind::Yoyo);
    }
}

}
