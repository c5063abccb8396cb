/*
 * Turns taps and key presses into calls on the world's Input, with frames run between down and up
 * so that the two never fall into the same frame.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "support/WorldTest.h"

/// The world with fingers: taps and drags reach controls as a player's would.
class UiTest : public WorldTest {
protected:
    // A frame runs first so that the rectangle is read after a layout; the object must have a Box
    // around it.
    engine::Vec2 CentreOf(const engine::SceneObject& object) {
        GetWorld().RunFrame();
        return engine::Box::Around(object)->ScreenRect().Center();
    }

    // The centre is taken once, so the finger lifts where it went down even if the control moves
    // while pressed.
    void Tap(const engine::SceneObject& object) {
        const engine::Vec2 at = CentreOf(object);
        Input().FingerDown(1, at);
        RunFrames();
        Input().FingerUp(1, at);
        RunFrames();
    }

    void PressKey(engine::Key key) {
        Input().KeyDown(key);
        RunFrames();
        Input().KeyUp(key);
        RunFrames();
    }

    engine::Input& Input() { return GetWorld().Get<engine::Input>(); }
};
