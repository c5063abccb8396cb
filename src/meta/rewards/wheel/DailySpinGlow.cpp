/*
 * Switches the glow on or off from the saved spin counts of both wheels, without needing either
 * wheel in the scene.
 */
#include "meta/rewards/wheel/DailySpinGlow.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "meta/rewards/wheel/SpinTheWheelBase.h"

namespace {

constexpr const char* PremiumSpinsKey = "SpinTheWheel_IAPSpins";

}

void DailySpinGlow::Describe(engine::TypeBuilder<DailySpinGlow>& type) {
    type.Field("Glow", &DailySpinGlow::Glow);
    type.Method("CheckSpins", &DailySpinGlow::CheckSpins);
}

void DailySpinGlow::CheckSpins() {
    using Taldorin::SpinTheWheel::SpinTheWheelBase;
    if (!Glow)
        return;
    // A player with nothing saved reads as 2 free and 0 premium spins, so the glow shows.
    const bool spinsLeft =
        SecurePlayerPrefs::GetInt(SpinTheWheelBase::SpinCountKey, SpinTheWheelBase::DefaultSpinCount) > 0 ||
        SecurePlayerPrefs::GetInt(PremiumSpinsKey, 0) > 0;
    Glow->SetActive(spinsLeft);
}
