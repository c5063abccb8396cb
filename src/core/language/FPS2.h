#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Shows the frame rate on its object's label, averaged over an interval, for those who tune the game.
class FPS2 : public engine::Component {
public:
    /// Seconds between refreshes.
    float updateInterval = 0.5f;

    static void Describe(engine::TypeBuilder<FPS2>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Label> label;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};
