#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {

/// Turns its target by a fixed step each frame, as a busy wheel does.
class UIRotate : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

    /// Degrees a frame about each of the target's own axes.
    engine::Vec3 speed{0};

    static void Describe(engine::TypeBuilder<UIRotate>& type);

protected:
    void OnWake() override;
    void OnFrame() override;
};

}
