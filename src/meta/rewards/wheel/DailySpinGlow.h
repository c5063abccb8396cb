#pragma once

#include "engine/scene/Component.h"

/// A glow that shows, when the menu comes up, while either wheel has spins left to use.
class DailySpinGlow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Glow;

    static void Describe(engine::TypeBuilder<DailySpinGlow>& type);

    void CheckSpins();

protected:
    void OnFirstFrame() override { CheckSpins(); }
};
