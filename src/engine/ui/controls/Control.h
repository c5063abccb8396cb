#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Graphic;

/// The base of the plain controls. It shows by a tint whether it is pressed or disabled.
class Control : public Component, public PointerListener {
public:
    enum class Look { Normal, Highlighted, Pressed, Disabled };

    /// What is tinted; the object's own graphic unless set.
    Ref<Graphic> Face;
    Color NormalTint;
    Color HighlightedTint;
    Color PressedTint{0.75f, 0.75f, 0.75f, 1};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    float TintMultiplier = 1;
    float FadeSeconds = 0.1f;

    static void Describe(TypeBuilder<Control>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

protected:
    /// With the multiplier applied.
    Color TintOf(Look look) const;

    virtual void Show(Look look, bool instantly);

    void OnWake() override;
    void OnEnabled() override;

private:
    Look CurrentLook() const;

    bool interactable = true;
    bool touched = false;
    bool pressed = false;
};

}
