#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/render/MeshRenderer.h"

/// The event that content wires to an object's visibility: true when some camera begins to see it.
using VisibleEvent = engine::WiredEvent<bool>;

/// Tells content when the mesh on its object comes into the view of a camera, and when it leaves the view of all.
class VisibleEvents : public engine::Component, public engine::VisibilityListener {
public:
    VisibleEvent OnVisible;

    static void Describe(engine::TypeBuilder<VisibleEvents>& type);

    void OnVisibilityChanged(bool visible) override { OnVisible.Raise(visible); }
};
