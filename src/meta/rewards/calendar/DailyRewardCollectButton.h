#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/calendar/GeneratedRewardSaveData.h"

#include <functional>

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::DailyReward {

/// One card of the reward calendar: the look of its state, its day, what it gives, and a claim button that shows
/// only while it is open to claim. A tap on any of its buttons then claims it.
class DailyRewardCollectButton : public engine::Component {
public:
    static constexpr float AnimationOffsetPerCard = 0.2f;

    engine::Ref<engine::SceneObject> close;
    engine::Ref<engine::SceneObject> open;
    engine::Ref<engine::SceneObject> done;
    engine::Ref<engine::Label> CollectedText;
    engine::Ref<engine::Label> ItemNameText;
    engine::Ref<engine::Label> ItemAmountText;
    engine::Ref<engine::Label> DayText;
    engine::Ref<engine::SceneObject> BlackAndWhiteOverlay;
    engine::Ref<engine::SceneObject> LockImage;
    engine::Ref<engine::Image> Glow;
    std::vector<engine::Ref<engine::Image>> Icons;
    engine::Ref<engine::SceneObject> Cross;
    std::vector<engine::Ref<UI::UIButton>> Buttons;
    engine::Ref<engine::SceneObject> ClaimButton;
    engine::Ref<engine::Animator> Animator;

    /// Real seconds before an open card plays its unlock.
    float UnlockDelay = 0;
    int ButtonIndex = 0;
    std::function<void()> OnClick;

    static void Describe(engine::TypeBuilder<DailyRewardCollectButton>& type);

    RewardState CurrentState() const { return currentState; }

    void Setstate(RewardState state);

    /// Shows the look of the state, when the card has all three.
    void Change(RewardState state);
    void Open() { Setstate(RewardState::UnLocked); }
    void Close() { Setstate(RewardState::Locked); }
    void Done() { Setstate(RewardState::Collected); }

    /// Shows the look of the present state again.
    void Check() { Change(currentState); }
    void PlayGlowEffect();
    void SetItemAmountText(const std::string& text);
    void SetName(const std::string& text);
    void SetIcon(const engine::Ref<engine::Sprite>& icon, float scale);
    void SetDay(int day);
    void OnButtonClick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Play(const std::string& state);

    RewardState currentState = RewardState::None;
    engine::Ref<engine::Tween> pendingAnimation;
    engine::Ref<engine::Tween> glow;
};

}
