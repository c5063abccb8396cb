#pragma once

#include "core/tools/MinMaxInt.h"
#include "meta/rewards/calendar/RewardBase.h"

namespace Taldorin::DailyReward {

/// What the calendar's reward kinds share: a name, an icon, the range that a card's amount is drawn from, and the
/// weight by which random cards are ordered.
class AmountReward : public RewardBase {
public:
    /// Real seconds from a claim to its callback, while the reward is shown arriving.
    static constexpr float ClaimDelay = 1;

    std::string _name = "Daily Rewards/Daily Rewards Title";
    engine::Ref<engine::Sprite> _icon;
    Tools::MinMaxInt AmountMinMax;
    int RewardPriority = 0;

    static void Describe(engine::TypeBuilder<AmountReward>& type);

    float ImageScale() const override { return 0.6f; }
    engine::Ref<engine::Sprite> Icon() const override { return _icon; }
    std::string Name() const override;
    bool CanGenerateRewards() const override { return true; }
    GeneratedRewardSaveData GenerateRewards(engine::Random& random) const override;

protected:
    /// Runs the callback after ClaimDelay real seconds, on the fly-in that shows the reward arriving.
    static void CallBackLater(std::function<void()> callback);
};

}
