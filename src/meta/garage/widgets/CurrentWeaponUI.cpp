/*
 * Shows the icon of the gun on the garage's current vehicle. It listens to two events with one
 * handler: the menu's, for a change of vehicle, and the vehicle's own, for a change of its stats.
 * _garagePlayer remembers whose stats event is subscribed, so that it can be released later.
 */
#include "meta/garage/widgets/CurrentWeaponUI.h"

#include "core/data/Database.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

namespace {

/// The turret that the vehicles with one built in carry.
constexpr std::string_view BuiltInGunId = "SpecialC2";

Ref<SpecialGun> FindSpecialGun(std::string_view id) {
    for (const Ref<SpecialGun>& gun : Database::Instance().SpecialGuns)
        if (gun && gun->ID == id)
            return gun;
    return nullptr;
}

}

void CurrentWeaponUI::Describe(TypeBuilder<CurrentWeaponUI>& type) {
    type.Field("Image", &CurrentWeaponUI::Image);
    type.Field("Glow", &CurrentWeaponUI::Glow);
    type.Field("GarageMenu", &CurrentWeaponUI::GarageMenu);
}

void CurrentWeaponUI::OnEnabled() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Add(this, &CurrentWeaponUI::OnItemChanged);
}

void CurrentWeaponUI::OnDisabled() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &CurrentWeaponUI::OnItemChanged);
    if (_garagePlayer)
        _garagePlayer->OnShipStatsChanged.Remove(this, &CurrentWeaponUI::OnItemChanged);
}

void CurrentWeaponUI::Show(bool shown) {
    // The member Image hides the class of that name here, hence the engine:: prefix.
    for (const Ref<engine::Image>& part : {Glow, Image})
        if (part)
            part->GetOwner().SetActive(shown);
}

void CurrentWeaponUI::OnItemChanged() {
    // Must come before _garagePlayer is replaced, or the previous vehicle would go on calling this
    // handler. It also keeps a single subscription when the stats event itself brought us here.
    if (_garagePlayer)
        _garagePlayer->OnShipStatsChanged.Remove(this, &CurrentWeaponUI::OnItemChanged);
    _garagePlayer = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!_garagePlayer)
        return;
    _garagePlayer->OnShipStatsChanged.Add(this, &CurrentWeaponUI::OnItemChanged);
    const Ref<PlayerShipData> data = _garagePlayer->PlayerShipData();
    // A built-in turret takes precedence over whatever SpecialGunId says.
    if (data && data->BuildInTurret) {
        const Ref<SpecialGun> gun = FindSpecialGun(BuiltInGunId);
        if (!gun)
            return;
        Show(true);
        if (Image)
            Image->SetSprite(gun->Sprite.Value());
        return;
    }
    const Ref<SpecialGun> gun = FindSpecialGun(_garagePlayer->ShipStats().SpecialGunId);
    // An ID that matches no gun hides both the icon and its glow.
    Show(static_cast<bool>(gun));
    if (gun && Image)
        Image->SetSprite(gun->Sprite.Value());
}
