#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/calendar/GeneratedRewardSaveData.h"

#include <optional>

namespace engine {
class Label;
class ScrollView;
class Tween;
}

namespace Taldorin::DailyReward {

class DailyRewardCollectButton;
class DailyRewardsData;

/// The reward calendar's window: a set of `MaxDays` cards and a final one. One card opens per 24 hours of the
/// protected clock, counted from the previous opening, and pays out when claimed; a set that is all collected is
/// replaced by the next. Its state is saved, encrypted, under "DailyRewardsUI", and each claim is saved at once.
class DailyRewardsUI : public engine::Component {
public:
    static constexpr const char* SaveKey = "DailyRewardsUI";
    static constexpr float UnlockDelayPerCard = 0.8f;
    static constexpr float CloseDelay = 1.5f;
    static constexpr float FocusDelay = 0.3f;

    /// What the window keeps between runs.
    struct RewardsSaveData {
        std::vector<GeneratedRewardSaveData> GenerateRewards;
        int Day = 0;
        std::int64_t LastUnlockTime = 0;

        static void Describe(engine::TypeBuilder<RewardsSaveData>& type);
    };

    engine::Ref<::Taldorin::DailyReward::DailyRewardsData> DailyRewardsData;
    engine::Ref<DailyRewardCollectButton> cardTemplate;
    engine::Ref<engine::Transform> SpawnParent;
    engine::Ref<DailyRewardCollectButton> FinalCollectButton;
    engine::Ref<engine::Label> DaysCountDown;
    engine::Ref<engine::SceneObject> DaysCountDownObject;
    engine::Ref<engine::ScrollView> ScrollRect;
    std::string DaysToGoLocalization = "Daily Rewards/DaysToGo";
    std::string DayToGoLocalization = "Daily Rewards/DayToGo";
    int MaxDays = 5;
    std::string DailyRewardMenuName;
    bool CloseWindowAfterClaim = false;

    static void Describe(engine::TypeBuilder<DailyRewardsUI>& type);

    /// Opens a card when its day has come, and tells whether a card is waiting to be claimed.
    bool CheckRewardsState();
    void UpdateUI(bool focusScrollRect);
    virtual void CreateButtons();
    void SetupButton(int index);
    void OnCollectButtonClick(int index);
    void TryToCloseWindow();
    void SetDaysCountDown(int count);
    void FocusScrollRect(const DailyRewardCollectButton& card);
    void Load();
    void Save();

    const std::optional<RewardsSaveData>& Record() const { return record; }
    const std::vector<engine::Ref<DailyRewardCollectButton>>& Cards() const { return cards; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Generate(int day);
    void FinishClaim(int index);

    std::optional<RewardsSaveData> record;
    std::vector<engine::Ref<DailyRewardCollectButton>> cards;
    bool newSetGlow = false;
    int claimInProgress = -1;
    bool saveNeeded = false;
    engine::Ref<engine::Tween> pendingClose;
};

}
