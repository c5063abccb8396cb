#pragma once

#include "core/data/CameraSetting.h"
#include "engine/scene/Component.h"

class CameraTouchPanel;

namespace engine {
class Tween;
}

/// The garage camera: it orbits the shown vehicle as the player drags, at the vehicle's own distance, turn and
/// shift. On a screen narrower than the one the garage is laid out for it stands back, so that the vehicle keeps
/// clear of the menus at the screen's sides, and it moves, easing, to the place across the screen and the distance
/// that the turning panel asks for.
class ShopCamera : public engine::Component {
public:
    /// Width over height of the screen that the vehicles' distances are chosen for.
    float LayoutAspect = 16.0f / 9.0f;
    /// The shown vehicle's anchor.
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<CameraTouchPanel> TouchPanel;
    CameraSetting CurrentCameraSettings;
    float currentOffset = 0;

    static void Describe(engine::TypeBuilder<ShopCamera>& type);

    /// Eases from the present distance to the setting's.
    void SetCameraSettings(const CameraSetting& setting);

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::Tween> offsetTween;
    bool hasSettings = false;
    float viewShift = 0;
    float viewDistance = 1;
};
