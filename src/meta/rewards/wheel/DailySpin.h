#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/math/Curve.h"
#include "engine/tween/Ease.h"
#include "meta/rewards/wheel/SpinTheWheelBase.h"

namespace engine {
class AudioClip;
class Image;
class Label;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}
namespace Taldorin::Effects {
class TextShakeEffect;
}
namespace Taldorin::ShaderFx {
class WaveFx;
}

namespace Taldorin::SpinTheWheel {

/// The free prize wheel's screen: the spin button turns the wheel about sixty times to stop inside the drawn
/// sector, grants the prize, shows its name and settles on the sector's middle. A spin can only start while none
/// runs and a spin is left. The wheel turns on real time.
class DailySpin : public SpinTheWheelBase {
public:
    static constexpr float SettleDelay = 1;
    static constexpr float SettleSeconds = 1;

    /// After any wheel's spin, with that wheel.
    static inline engine::Event<DailySpin&> OnSpinComplete;

    bool DebugWheel = false;
    int CurrentItem = 0;
    engine::Ease EaseType = engine::Ease::OutQuint;
    bool UseAnimationCurve = false;
    engine::Curve SpinCurve;
    int totalSpins = 60;
    float duration = 6;
    float StartScale = 0.9f;
    engine::Ref<engine::Transform> Wheel;
    engine::Ref<engine::Image> WheelImage;
    engine::Ref<UI::UIButton> SpinButton;
    engine::Ref<engine::SceneObject> SpinEffect;
    engine::Ref<ShaderFx::WaveFx> WaveFx;
    engine::Ref<Effects::TextShakeEffect> TextShakeEffect;
    engine::Ref<engine::Label> SpinCounterText;
    engine::Ref<engine::AudioClip> StartWheelSound;
    engine::WiredEvent<> SpinWheelStarted;
    engine::WiredEvent<> SpinWheelComplete;

    /// The pack of premium spins being bought, and its product.
    int IAPspinBuyAmount = 0;
    std::string productToBuy;

    static void Describe(engine::TypeBuilder<DailySpin>& type);

    bool IsSpinning() const { return spinning; }
    void SpinChanged() override;
    void Save(bool doSaveSpin) override;
    void Load(bool doLoadSpin) override;
    void ItemClaimed(int prize) override;

    virtual void SpinWheel();
    virtual void PlaySpinEffect(float angle);
    virtual void OnSpinOverDriveEffect(bool on);
    virtual void OnSpinWheelComplete();
    void TweenWheelToMidPoint();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Starts the turn towards the drawn prize; false when it cannot.
    bool StartSpin();

    /// The end of a spin: the sector's effect, its grant and its name.
    void ShowPrize();

    /// The rest of the end of a spin, once the prize was granted.
    void FinishSpin();

    bool spinning = false;
    int spinsMade = 0;

private:
    void StopTweens();

    engine::Ref<engine::Tween> tweens[5];
};

}
