#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Runs a material's "_time" round from Min to Min + Max, as for a gleam that crosses a badge.
class BlingShaderAnim : public engine::Component {
public:
    engine::Ref<engine::Material> Mat;
    float Speed = 1;
    float Max = 1;
    float Min = 0;

    static void Describe(engine::TypeBuilder<BlingShaderAnim>& type);

protected:
    void OnFrame() override;

private:
    float _time = 0;
};
