/*
 * Checks the garage's current vehicle on each frame and makes tab 0 unclickable when its data sets
 * NoTurret or BuildInTurret. A vehicle without data keeps the tab usable.
 */
#include "meta/garage/customization/CostumizationButtonsUI.h"

#include "core/data/PlayerShipData.h"
#include "flow/buttons/UIButton.h"
#include "flow/groups/UISwitchMenu.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

void CostumizationButtonsUI::Describe(TypeBuilder<CostumizationButtonsUI>& type) {
    type.Field("GarageMenu", &CostumizationButtonsUI::GarageMenu);
    type.Field("buttonMenu", &CostumizationButtonsUI::buttonMenu);
}

void CostumizationButtonsUI::OnFrame() {
    const Ref<GaragePlayer> shown = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!shown || !buttonMenu || buttonMenu->UIButtons.empty() || !buttonMenu->UIButtons[0])
        return;
    const Ref<PlayerShipData> data = shown->PlayerShipData();
    const bool noTurret = data && (data->NoTurret || data->BuildInTurret);
    buttonMenu->UIButtons[0]->SetInteractable(!noTurret);
    // The tab may already be open when the vehicle changes, and disabling its button would not
    // close its page.
    if (noTurret && buttonMenu->SelectedIndex() == 0)
        buttonMenu->SetSelection(1);
}
