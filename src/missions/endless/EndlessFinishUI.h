#pragma once

#include "missions/endless/EndlessManager.h"
#include "missions/screens/MissionFinishUI.h"

/// The endless mode's result screen: between waves (`Complete`) it credits the wave's reward, offers a video that
/// pays it once more and a free repair; at the end of the run (`Failed`) it sums up the run, crediting nothing,
/// since the waves were paid between them and pickups when they were picked up. A wave is paid, and its video
/// offered, once, however often its screen is shown.
class EndlessFinishUI : public MissionFinishUI {
public:
    engine::Ref<Taldorin::UI::UIButton> RepairVideo;
    engine::Ref<engine::SceneObject> RepairPulse;
    /// The balances in the special-weapon shop between waves.
    StatsBar SpecialWeaponShopCurrency;

    static void Describe(engine::TypeBuilder<EndlessFinishUI>& type);

    void OnRepairClick();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetEndScreenResult() override;
    void RewardVideoComplete() override;

private:
    void Account_OnChanged();
    /// The wave's reward in cash and gold, and the vehicle's bonus on it.
    void Reckon(int& soft, int& hard);
    void Credit(int soft, int hard);

    EndlessManager::WaveStats stats;
    /// The last wave whose reward was credited, and whose video was watched.
    int paidWave = 0;
    int videoWave = 0;
};
