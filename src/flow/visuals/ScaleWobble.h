#pragma once

#include "engine/scene/Component.h"

/// Makes its object swell and shrink steadily about a size, on real time, so that it goes on in a paused menu.
class ScaleWobble : public engine::Component {
public:
    float pulseScale = 0.1f;
    float speed = 1;
    engine::Vec3 startScale{1};

    static void Describe(engine::TypeBuilder<ScaleWobble>& type);

protected:
    void OnFrame() override;
};
