#pragma once

#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Makes the button's target breathe, on real time, to draw the eye. A finger on it stops the pulse, which fades back
/// in once the finger has left.
class YoyoScale : public ButtonBehaviour {
public:
    /// The swing about the resting size, and the larger or smaller one while selected.
    engine::Vec3 NormalScale{0.3f};
    engine::Vec3 SelectedScale{0.1f};
    float speed = 1;

    /// How much of the swing comes back in a second after a stop.
    float fadeInSpeed = 0.1f;
    bool disableScale = false;

    static void Describe(engine::TypeBuilder<YoyoScale>& type);

    void Ini() override;
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { Stop(); }
    void OnPointerEnter(const engine::PointerEvent& /*pointer*/) override { Stop(); }
    void OnPointerExit(const engine::PointerEvent& /*pointer*/) override { disableScale = false; }

protected:
    void OnFrame() override;

private:
    void Stop();

    engine::Vec3 defaultScale{1};
    engine::Vec3 scale{1};
    float fadeTime = 1;
};

}
