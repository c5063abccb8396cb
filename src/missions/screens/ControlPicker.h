#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// A single button that cycles how the camera turns, tilt then touch, and names the current way.
class ControlPicker : public engine::Component {
public:
    engine::Ref<engine::Label> buttonText;
    ControlType rotateControlInput = ControlType::Touch;
    int index = 0;

    static void Describe(engine::TypeBuilder<ControlPicker>& type);

    void SetControlType(int mode);
    void SwitchControls();

protected:
    void OnFirstFrame() override;
};
