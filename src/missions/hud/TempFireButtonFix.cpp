/*
 * Registers OnFireButton by name and turns each call of it into the shared fire input.
 */
#include "missions/hud/TempFireButtonFix.h"

#include "core/events/EventManager.h"

void TempFireButtonFix::Describe(engine::TypeBuilder<TempFireButtonFix>& type) {
    type.Method("OnFireButton", &TempFireButtonFix::OnFireButton);
}

void TempFireButtonFix::OnFireButton() {
    EventManager::FireInput();
}
