/*
 * Holds the scene references and the state behind switching wheels. The public references are
 * bound by name in Describe, and the code checks them for null before use. CurrentMode says which
 * wheel counts as shown, while the private flags say how far a turn has come, so the two can
 * differ from what is on screen until the turn ends.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}
namespace Taldorin::SpinTheWheel {
class DailySpin;
}
class PaidSpin;

/// The switch of the spin screen between the free wheel and the premium one: a turn of the wheel edge-on and back,
/// the sign and titles of the shown wheel, and the premium packs sliding in or out. Leaving the screen always
/// brings the free wheel back.
class ChangeSpinType : public engine::Component {
public:
    enum class WheelMode { Free = 0, IAP = 1 };

    static constexpr float TurnSeconds = 0.75f;
    static constexpr float SlideSeconds = 1.5f;
    static constexpr float PackSlideSeconds = 1;
    static constexpr float PackStagger = 0.2f;

    engine::Ref<Taldorin::SpinTheWheel::DailySpin> FreeWheelScript;
    engine::Ref<engine::SceneObject> FreeWheel;
    engine::Ref<PaidSpin> IAPWheelScript;
    engine::Ref<engine::SceneObject> IAPWheel;
    engine::Ref<Taldorin::UI::UIButton> BackBtn;
    engine::Ref<Taldorin::UI::UIButton> ChangeWheelBtn;
    engine::Ref<Taldorin::UI::UIButton> SpinBtn;
    engine::Ref<engine::SceneObject> IAPBtnGlow;
    engine::Ref<engine::Transform> FreeSpinBtn;
    engine::Ref<engine::SceneObject> BuyIAPSpins;
    engine::Ref<engine::Image> Sign;
    engine::Ref<engine::Sprite> DailySpinSign;
    engine::Ref<engine::Sprite> IAPSpinSign;
    engine::Ref<engine::Label> IAPSpinBtnText;
    engine::Ref<engine::Label> ChangeWheelText;
    std::vector<engine::Ref<engine::Transform>> IAPBuyButtons;
    engine::Ref<engine::Transform> TweenStartPos;
    engine::Ref<engine::Transform> TweenEndPos;

    WheelMode CurrentMode = WheelMode::Free;
    // Fallback titles, replaced on waking where a translation exists.
    std::string premiumSpins = "PREMIUM SPINS";
    std::string dailySpins = "DAILY SPINS";

    static void Describe(engine::TypeBuilder<ChangeSpinType>& type);

    // Toggles to the other wheel. With false there is no turn, and going back to the free wheel
    // takes effect at once.
    void OnChangeSpinType(bool rotatewheel);
    void OnChangeWheelButtonClicked() {}
    void RotateWheel();
    void ShowExtraButtons(bool show);
    void ResetWheelOnExit();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Routine MoveIAPButtons(bool show);
    void FrontTurned();
    void BackTurned();
    void SetSpinButton(bool interactable);
    Taldorin::SpinTheWheel::DailySpin* ShownWheel() const;
    void SlideX(engine::Transform& target, const engine::Ref<engine::Transform>& to, float seconds);

    // Set from RotateWheel until BackTurned; OnChangeSpinType does nothing meanwhile.
    bool FlipWheel = false;
    bool frontrotation = false;
    bool backrotation = false;
    // Set once the front half's tween has been started, so that it starts once per turn.
    bool nextRotation = false;
    // False during a turn, true again when it has ended.
    bool isSpinButtonInteracable = true;
    // Keeps OnFrame checking whether the spin button may be switched on again.
    bool isSpinButtonInteracableUpdate = false;
    engine::Ref<engine::Tween> frontTween;
    engine::Ref<engine::Tween> backTween;
    // The wheels turning away and coming in, chosen by RotateWheel for the current turn.
    engine::Ref<engine::SceneObject> frontWheel;
    engine::Ref<engine::SceneObject> backWheel;
};
