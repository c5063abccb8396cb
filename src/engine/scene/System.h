#pragma once

#include "engine/base/Object.h"

namespace engine {

/// The moments of a frame at which systems run, in their order. docs/architecture.md shows the whole frame.
enum class Phase {
    /// Before the physics steps: fingers, keys, and answers from outside.
    Input,
    /// Once per physics step, after the components' own.
    Physics,
    /// Once per frame, after its physics steps and before the frame steps.
    AfterPhysics,
    /// After the frame steps.
    Trees,
    /// After the routines.
    Tweens,
    /// Before the late steps.
    Animation,
    /// After the late steps, when everything is where it will be drawn.
    Presentation,
    /// After destruction.
    FrameEnd,
};

/// A service of the world that belongs to no scene, such as physics or sound. It outlives all scene objects.
class System : public Object {
public:
    virtual void Run(Phase /*phase*/) {}

    /// Both come after the components have been told.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
};

}
