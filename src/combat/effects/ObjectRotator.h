#pragma once

#include "engine/scene/Component.h"

/// Turns its object by a fixed step every frame while it has a target, as a spinning propeller does.
class ObjectRotator : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

    /// Degrees a frame about the object's own axes.
    engine::Vec3 speed{0};

    static void Describe(engine::TypeBuilder<ObjectRotator>& type);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> own;
};
