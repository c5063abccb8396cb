#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {
class Cloth;
}

/// Turns a flag's wind with its vehicle, and lets the cloth move only while somebody sees it.
class FlagDirection : public engine::Component, public engine::VisibilityListener {
public:
    static void Describe(engine::TypeBuilder<FlagDirection>& type);

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Cloth> flag;
    engine::Vec3 baseAcceleration;
    engine::Vec3 baseRandomAcceleration;
};
