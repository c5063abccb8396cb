#pragma once

#include "engine/scene/Component.h"

class GaragePlayer;

namespace Taldorin::UI {
class UISwitchMenu;
}

namespace Taldorin::Garage {
class GarageMenu;
}

/// Switches off the special-gun tab of the customisation pages for a vehicle that cannot carry a special turret.
class CostumizationButtonsUI : public engine::Component {
public:
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;
    /// Its button 0 is the special-gun tab.
    engine::Ref<Taldorin::UI::UISwitchMenu> buttonMenu;

    static void Describe(engine::TypeBuilder<CostumizationButtonsUI>& type);

protected:
    void OnFrame() override;
};
