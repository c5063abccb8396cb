#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Taldorin::SpinTheWheel {

class SpinTheWheelBase;

/// A badge with the spins left on a wheel: red at none, and with `HideIfZero` hidden then.
class SpinWheelNotification : public engine::Component {
public:
    engine::Ref<engine::Label> NotificationText;
    engine::Ref<engine::SceneObject> NotificationObject;
    engine::Ref<SpinTheWheelBase> SpinTheWheelObject;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color EmptyColor{1, 0, 0, 1};
    bool HideIfZero = false;

    static void Describe(engine::TypeBuilder<SpinWheelNotification>& type);

    void UpdateNotification();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}
