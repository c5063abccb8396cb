#pragma once

#include "core/types/MissionData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class Group;
class Label;
class Tween;
}

namespace Taldorin::UI {
class UIButton;
}

/// The result screen of a mission, as the end of a battle fills it: it keeps the mission's record, reckons and shows
/// the outcome on its bars through `SetEndScreenResult`, and stops time; its bars count up in real time. Which
/// outcome it shows is its `FailType`. The endless mode's screen derives from it.
class MissionFinishUI : public engine::Component {
public:
    enum class eFailType { Failed, Complete };

    /// One bar of figures: cash and gold texts that count up, the objects that pulse, and the group that fades in.
    struct StatsBar {
        engine::Ref<engine::Label> CashText;
        engine::Ref<engine::Label> GoldText;
        engine::Ref<engine::Transform> CashObject;
        engine::Ref<engine::Transform> GoldObject;
        engine::Ref<engine::Group> CanvasGroup;
        float CurrentCashCount = 0;
        float CurrentGoldCount = 0;

        static void Describe(engine::TypeBuilder<StatsBar>& type);
    };

    /// The label and colour of a difficulty; the term is preferred to the words when it is set.
    struct DifficultyInfo {
        std::string Difficulty;
        std::string LocalisedID;
        engine::Color Color{1, 1, 1, 1};

        static void Describe(engine::TypeBuilder<DifficultyInfo>& type);
    };

    /// The buttons, which a daily mission rearranges.
    engine::Ref<engine::Transform> menuBtn;
    engine::Ref<engine::Transform> nextBtn;
    engine::Ref<engine::Transform> ReplayBTN;
    engine::Ref<engine::Transform> UpgradesBTN;

    eFailType FailType = eFailType::Failed;
    /// Seconds per bar; the bars' delays are multiples of it.
    float Speed = 1;
    StatsBar MissionRewardBar;
    StatsBar GoldenShipBonus;
    StatsBar UnitsDestroyedBar;
    StatsBar ItemDropsBar;
    StatsBar RepairBar;
    StatsBar TotalBar;
    /// The player's balances.
    StatsBar CurrentCurrency;
    engine::Ref<Taldorin::UI::UIButton> RewardVideo;
    /// What a video pays after a defeat.
    int GoldReward = 2;
    /// By difficulty.
    std::vector<DifficultyInfo> Difficultys;
    engine::Ref<engine::Label> DifficultyText;
    engine::Ref<engine::Label> CurrentEpisodeText;
    engine::Ref<engine::Label> CurrentMissionText;

    static void Describe(engine::TypeBuilder<MissionFinishUI>& type);

    void ShowMissionFinishScreen(const MissionData& record);
    void ShowSpecialMissionFinishScreen(const MissionData& record);

    /// The reward video's button: the host is asked for a video, whose reward follows when it has been watched.
    void OnClick();
    void KillAllTweens();

    const std::optional<MissionData>& ShownMission() const { return _missionData; }

protected:
    void OnWake() override;

    /// Reckons, shows and credits the outcome, once however often the screen is filled.
    virtual void SetEndScreenResult();
    /// The extra reward of a watched video.
    virtual void RewardVideoComplete();

    /// Counts the bar from what it shows to the figures after the delay, with "- " before the cash when inverted,
    /// and fades it in.
    void SetBarStats(StatsBar& bar, float delay, int cash, int gold, bool invert = false, bool fade = true);
    /// Shows the display's present figures, then punches it to the new ones after the delay.
    void PulseEffect(StatsBar& display, int cash, int gold, float delay);
    /// Shows the player's balances on the display.
    static void ShowBalances(StatsBar& display);
    /// What the player's vehicle multiplies its rewards by.
    static float RewardMultiplier();

    std::vector<engine::Ref<engine::Tween>> _tweenPool;
    std::optional<MissionData> _missionData;
    std::optional<MissionData> _specialMissionData;
    MissionReward _missionReward;
    MissionReward _specialMissionReward;
    int _unitsDestroyed = 500;
    int _itemDropsMoney = 100;
    int _itemDropsGold = 14;
    int _repairCost = 500;
    int softBonus = 0;
    int hardBonus = 0;

private:
    void Fill(int missionNumber);
    /// The kept reward of the record that the screen was filled with.
    MissionReward& KeptReward() { return _missionData ? _missionReward : _specialMissionReward; }
    void ShowDifficulty(int difficulty);
    void SetCompleteResult();
    void SetFailedResult();
    /// Half the cash and no gold for a mission that was won before at this difficulty.
    static MissionReward AfterReplayRule(MissionReward reward);

    bool credited = false;

    /// One figure of PulseEffect.
    void Pulse(const engine::Ref<engine::Transform>& object, const engine::Ref<engine::Label>& text, float& shown,
               int value, float delay);
};
