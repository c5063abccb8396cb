#pragma once

#include "engine/scene/Component.h"

class GaragePlayer;

namespace engine {
class Image;
}

namespace Taldorin::Garage {
class GarageMenu;
}

/// The icon of the special turret that the shown vehicle carries, or of the one built into it.
class CurrentWeaponUI : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> Glow;
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;

    static void Describe(engine::TypeBuilder<CurrentWeaponUI>& type);

    void OnItemChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(bool shown);

    engine::Ref<GaragePlayer> _garagePlayer;
};
