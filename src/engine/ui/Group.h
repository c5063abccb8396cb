#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades a whole branch of a canvas, or takes it out of the fingers' reach.
class Group : public Component {
public:
    float Alpha = 1;

    /// When false, the branch's controls still catch fingers but do not answer them.
    bool Interactable = true;

    /// When false, fingers pass through the branch.
    bool Touchable = true;

    static void Describe(TypeBuilder<Group>& type);

    void SetAlpha(float value) { Alpha = value; }
    void SetInteractable(bool value) { Interactable = value; }
};

/// Hides whatever of its branch lies outside its box, from the eye and from fingers.
class Mask : public Component {};

}
