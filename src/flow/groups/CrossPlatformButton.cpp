/*
 * Bridges an on-screen button to a named virtual button of the input layer. Waking finds or
 * creates the virtual button by the enumerator's name, pointer events press and release it after
 * the base button has handled them, and Show fades one tint across the gathered graphics.
 */
#include "flow/groups/CrossPlatformButton.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Taldorin::UI {

void CrossPlatformButton::Describe(TypeBuilder<CrossPlatformButton>& type) {
    type.Base<Button>();
    type.Field("buttonInput", &CrossPlatformButton::buttonInput);
}

const std::vector<Ref<Graphic>>& CrossPlatformButton::Graphics() {
    // The flag is set on the first call even without a face, so Show tests Face before calling.
    // Graphics added later are not picked up.
    if (!std::exchange(gathered, true) && Face)
        m_graphics = Face->GetOwner().FindAllInChildren<Graphic>(Search::IncludeInactive);
    return m_graphics;
}

void CrossPlatformButton::OnWake() {
    Input& input = GetWorld().Get<Input>();
    const std::string name = EnumName(buttonInput);
    // Buttons with the same buttonInput share one virtual button, as the name is looked up before
    // one is added.
    virtualButton = input.FindButton(name);
    if (!virtualButton)
        virtualButton = &input.AddButton(name);
    Button::OnWake();
}

void CrossPlatformButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    if (buttonInput != ButtonInputs::NoInput && virtualButton)
        virtualButton->Press();
    GetWorld().Get<Input>().MarkButtonDown(EnumName(buttonInput));
}

void CrossPlatformButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    if (buttonInput != ButtonInputs::NoInput && virtualButton)
        virtualButton->Release();
}

void CrossPlatformButton::Show(Look look, bool instantly) {
    if (!GetOwner().IsActive() || !Face)
        return;
    const Color tint = TintOf(look);
    for (const Ref<Graphic>& graphic : Graphics())
        if (graphic)
            graphic->FadeTint(tint, instantly ? 0 : FadeSeconds);
}

}
