#pragma once

#include "engine/scene/Component.h"

/// A keyboard demo: turns the demo tank's turret with D and A.
class MoveTurret : public engine::Component {
public:
    /// Degrees a second.
    float speed = 30;

    static void Describe(engine::TypeBuilder<MoveTurret>& type);

protected:
    void OnFrame() override;
};
