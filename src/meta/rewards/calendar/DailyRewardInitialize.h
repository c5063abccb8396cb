#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

namespace Taldorin::DailyReward {

class DailyRewardsUI;

/// Opens the reward calendar by itself, once a run, a moment after the menu appears when a card is waiting.
class DailyRewardInitialize : public engine::Component {
public:
    static constexpr float OpenDelay = 1;

    engine::Ref<::Taldorin::DailyReward::DailyRewardsUI> DailyRewardsUI;
    float DelayTime = 1;

    static void Describe(engine::TypeBuilder<DailyRewardInitialize>& type);

    /// Forgets that the calendar was shown, and closes it.
    virtual void Reset();

protected:
    void OnWake() override;

    /// The run ends here, and with it the once.
    void OnQuit() override { shown = false; }

private:
    static inline bool shown = false;
    engine::Ref<engine::Tween> pendingOpen;
};

}
