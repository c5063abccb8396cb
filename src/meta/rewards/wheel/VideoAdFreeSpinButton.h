#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::SpinTheWheel {

class SpinTheWheelBase;

/// Gives one spin of its wheel for each rewarded video that the host reports as watched.
class VideoAdFreeSpinButton : public engine::Component {
public:
    engine::Ref<SpinTheWheelBase> SpinTheWheelObject;

    static void Describe(engine::TypeBuilder<VideoAdFreeSpinButton>& type);

    void OnClick();
    void Spin_CallBack();

protected:
    void OnWake() override;
};

}
