#pragma once

#include "engine/ui/controls/Slider.h"

/// The slider of the camera's turn speed, which reports its value once the finger is lifted, so that the setting is
/// saved once a drag rather than at every step of it.
class CameraSensitivity : public engine::Slider {
public:
    engine::WiredEvent<> OnReleased;

    static void Describe(engine::TypeBuilder<CameraSensitivity>& type);

    void OnPointerUp(const engine::PointerEvent& pointer) override;
};
