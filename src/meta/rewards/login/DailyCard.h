#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "flow/groups/UISwitchMenu.h"
#include "meta/rewards/login/RewardModel.h"

namespace Taldorin::GamerServices::DailyReward {
class IDailyRewardModel;
}

namespace Taldorin::UI {

class UIButton;

/// One day's card of the daily login reward: locked, earned and waiting for a tap, or claimed. The tap that claims
/// the last waiting day closes the reward's menu a moment later.
class DailyCard : public engine::Component {
public:
    using RewardState = GamerServices::DailyReward::RewardState;

    GamerServices::DailyReward::IDailyRewardModel* Model = nullptr;
    std::string Titel;
    int CardNumber = 0;
    int Ammount = 0;
    std::string CloseMenu;
    engine::Ref<engine::SceneObject> UnlockedCard;
    engine::Ref<engine::SceneObject> CurrentCard;
    engine::Ref<engine::SceneObject> LockedCard;
    engine::Ref<UIButton> CurrentButton;
    std::vector<PageExpressionInfo> CardExpression;
    float DelayedCloseMenu = 2;
    engine::Event<> OnClick;

    static void Describe(engine::TypeBuilder<DailyCard>& type);

    virtual void ButtonClick();
    virtual void SetPageText(const PageExpressionInfo& expression);
    virtual void SetPageText();
    virtual void SetButtonState(RewardState state);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine CloseLater(std::string menu, float seconds);
};

}
