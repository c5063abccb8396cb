/*
 * Each physics step without a touch on the screen switches off the listed toggles that are still
 * on and skips empty entries.
 */
#include "combat/input/InputToggles.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Toggle.h"

using namespace engine;

void InputToggles::Describe(TypeBuilder<InputToggles>& type) {
    type.Field("Toggles", &InputToggles::Toggles);
}

void InputToggles::OnPhysicsStep() {
    if (!GetWorld().Get<Input>().Touches().empty())
        return;
    for (const Ref<Toggle>& toggle : Toggles)
        if (toggle && toggle->IsOn())
            toggle->SetOn(false);
}
