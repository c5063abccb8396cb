#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

class Ship;

/// A spray or dust that shows only while its vehicle goes faster than a threshold.
class FXShipSpeed : public engine::Component {
public:
    float Treshold = 20;

    static void Describe(engine::TypeBuilder<FXShipSpeed>& type);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<::Ship> ship;
    engine::Ref<engine::ParticleEmitter> particles;
};
