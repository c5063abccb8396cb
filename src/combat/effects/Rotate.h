#pragma once

#include "engine/scene/Component.h"

/// Turns its object steadily about its own axes, in degrees a second.
class Rotate : public engine::Component {
public:
    engine::Vec3 Direction{0};

    static void Describe(engine::TypeBuilder<Rotate>& type);

protected:
    void OnFrame() override;
};
