/*
 * Fills the garage's weapon screen from the database's gun list and previews guns on the vehicle.
 * A list position is a position in SpecialGuns, while fitting and trying on go by gun ID. TryOn
 * and OnFitted both put the gun on the vehicle and pass the ID through ShowGun to SetWeaponStats,
 * which writes the texts and starts the bar animations kept in _tweens. ShowPage reaches
 * SetWeaponStats directly by index.
 */
#include "meta/garage/customization/WeaponsUI.h"

#include "core/data/Database.h"
#include "core/data/SpecialGun.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

namespace Taldorin::Customization {

namespace {

/// Written after a number of seconds.
constexpr const char* SecondsTerm = "Garage/Seconds";

}

void WeaponsUI::Describe(TypeBuilder<WeaponsUI>& type) {
    type.Base<CustomizationUI>();
    type.Field("NameText", &WeaponsUI::NameText);
    type.Field("DescriptionText", &WeaponsUI::DescriptionText);
    type.Field("DurationText", &WeaponsUI::DurationText);
    type.Field("CoolDown", &WeaponsUI::CoolDown);
    type.Field("Damage", &WeaponsUI::Damage);
    type.Field("FireRate", &WeaponsUI::FireRate);
}

// A gun that was only tried on is not in ShipStats, so setting the gun stored there ends the
// preview when the screen closes.
void WeaponsUI::OnDisabled() {
    CustomizationUI::OnDisabled();
    const Ref<GaragePlayer> shown = _garageMenu ? _garageMenu->CurrentItem() : nullptr;
    if (shown)
        shown->SetSpecialGun(shown->ShipStats().SpecialGunId);
}

int WeaponsUI::EntryCount() const {
    return static_cast<int>(Database::Instance().SpecialGuns.size());
}

CustomizationUI::Entry WeaponsUI::EntryAt(int index) const {
    SpecialGun& gun = *Database::Instance().SpecialGuns.at(index);
    return {gun.ID, gun.Sprite.Value(), nullptr, gun.Price, gun.CurrencyType};
}

void WeaponsUI::TryOn(const std::string& id) {
    // ShowGun starts no new animation for an unknown ID, so the old bars are stopped here as well.
    StopTweens(_tweens);
    if (_garagePlayer)
        _garagePlayer->SetSpecialGun(id);
    ShowGun(id);
}

void WeaponsUI::OnFitted(const std::string& id) {
    if (_garagePlayer)
        _garagePlayer->SetSpecialGun(id);
    ShowGun(id);
}

// An index outside the list, such as -1, or one with an empty slot falls back to the first gun.
// With an empty list the earlier figures stay.
void WeaponsUI::ShowPage(int firstFitted) {
    const auto& guns = Database::Instance().SpecialGuns;
    if (firstFitted >= 0 && firstFitted < static_cast<int>(guns.size()) && guns[firstFitted])
        SetWeaponStats(*guns[firstFitted]);
    else if (!guns.empty() && guns[0])
        SetWeaponStats(*guns[0]);
}

void WeaponsUI::ShowGun(const std::string& id) {
    for (const Ref<SpecialGun>& gun : Database::Instance().SpecialGuns)
        if (gun && gun->ID == id) {
            SetWeaponStats(*gun);
            return;
        }
}

void WeaponsUI::SetWeaponStats(const SpecialGun& gun) {
    if (NameText)
        NameText->SetTerm(gun.Name);
    if (DescriptionText)
        DescriptionText->SetTerm(gun.Description);
    if (DurationText)
        DurationText->SetText(std::to_string(gun.Duration) + " " + Translate(SecondsTerm));
    if (CoolDown)
        CoolDown->SetText(std::to_string(gun.CoolDown) + " " + Translate(SecondsTerm));
    StopTweens(_tweens);
    // Both pairs must have the same type for this braced list to compile, so DamageUI and
    // FireRateUI have to share one type.
    for (const auto& [bar, value] : {std::pair{Damage, gun.DamageUI}, std::pair{FireRate, gun.FireRateUI}})
        if (bar)
            _tweens.emplace_back(Tweens::Property(*bar, &Image::FillAmount, &Image::SetFillAmount, value, 1)
                                     .SetEase(Ease::InOutQuart)
                                     .InRealTime());
}

}
