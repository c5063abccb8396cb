#pragma once

#include "engine/render/MeshRenderer.h"

/// On a vehicle model, beside its main renderer: reports when some camera begins to see the model, and when none
/// sees it any more.
class IsShipVisible : public engine::Component, public engine::VisibilityListener {
public:
    engine::Event<> BecameVisible;
    engine::Event<> BecameInVisible;

    static void Describe(engine::TypeBuilder<IsShipVisible>& /*type*/) {}

    void OnVisibilityChanged(bool visible) override;
};
