#pragma once

#include "engine/scene/Component.h"

/// Makes its object swell a little on request, and ease back to the size it woke with.
class Bouncing : public engine::Component {
public:
    float maxBounce = 0;
    float rescaleSpeed = 0;

    /// Asks for one bounce; an animation can set this where it cannot call Bounce.
    bool tmpbool = false;

    static void Describe(engine::TypeBuilder<Bouncing>& type);

    void Bounce();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Vec3 _savedScale;
};
