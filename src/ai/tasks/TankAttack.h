#pragma once

#include "ai/tasks/ShipAttack.h"

/// Like ShipAttack, but a tank keeps to its first candidate unless a nearer one lies within its attack band and in
/// sight. The band's bounds are compared with squared distances, so content gives them squared.
class TankAttack : public ShipAttack {
public:
    engine::SharedFloat minimalAttackDistance;
    engine::SharedFloat maximalAttackDistance;
    /// Layers that do not block the sight test.
    engine::LayerMask ignoreLayerMask;

    static void Describe(engine::TypeBuilder<TankAttack>& type);

protected:
    void OnCreated() override;
    engine::Ref<engine::SceneObject> Pick() override;

private:
    /// The squared distances and places in the list of the candidates that could replace the first, nearest first.
    std::vector<std::pair<float, size_t>> nearestFirst;
};
