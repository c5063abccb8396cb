#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Box;
class Graphic;
class Label;
}

namespace Taldorin::UI {

class UIButton;

/// One reaction of a framework button: a tint, a scale, a sound and so on. The button calls it in its list's order
/// with the button's own references filled in; each kind decides whether it reacts while the button is disabled.
class ButtonBehaviour : public engine::Component {
public:
    /// Which events reach the reaction. Nothing reads the first two; they are kept for content that sets them.
    struct ButtonSettings {
        bool UseEnable = true;
        bool UseDisable = true;
        bool UseInteractable = true;
        bool UsePointerClick = true;
        bool UsePointerDown = true;
        bool UsePointerEnter = true;
        bool UsePointerExit = true;
        bool UsePointerUp = true;

        static void Describe(engine::TypeBuilder<ButtonSettings>& type);
    };

    engine::Ref<Taldorin::UI::UIButton> UIButton;
    engine::Ref<engine::Graphic> Graphic;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Box> Rect;
    engine::Ref<engine::Label> Text;
    ButtonSettings advancedSettings;

    static void Describe(engine::TypeBuilder<ButtonBehaviour>& type);

    virtual void Ini() {}
    virtual void OnInteractable(bool /*value*/) {}
    virtual void OnSelected() {}
    virtual void OnPointerClick(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnPointerDown(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnPointerEnter(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnPointerExit(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const engine::PointerEvent& /*pointer*/) {}

protected:
    /// The owning button is interactable; false without one.
    bool ButtonInteractable() const;

    /// The owning button is selected; false without one.
    bool ButtonSelected() const;
};

}
