#pragma once

#include "engine/scene/Component.h"

/// A keyboard demo: raises the demo tank's barrel with W and lowers it with S, within its travel.
class MoveGun : public engine::Component {
public:
    /// Degrees a second.
    float speed = 15;

    /// The barrel's travelled angle: from -5 raised to 45 lowered.
    float curRotation = 0;

    static void Describe(engine::TypeBuilder<MoveGun>& type);

protected:
    void OnFrame() override;
};
