/*
 * Declares the weapon page of the customization screens: the overrides supply the entries and the
 * fitted gun's ID, and the labels and bars show the figures of one gun at a time.
 */
#pragma once

#include "meta/garage/customization/CustomizationUI.h"

class SpecialGun;

namespace engine {
class Tween;
}

namespace Taldorin::Customization {

/// The special turrets that can be mounted on the shown vehicle's guns, each with its figures.
class WeaponsUI : public CustomizationUI {
public:
    engine::Ref<engine::Label> NameText;
    engine::Ref<engine::Label> DescriptionText;
    engine::Ref<engine::Label> DurationText;
    engine::Ref<engine::Label> CoolDown;
    engine::Ref<engine::Image> Damage;
    engine::Ref<engine::Image> FireRate;

    static void Describe(engine::TypeBuilder<WeaponsUI>& type);

    std::string unLockSaveId() const override { return "UnlockedWeapons"; }
    std::string analyticsId() const override { return "WeaponsShop"; }

    virtual void SetWeaponStats(const SpecialGun& gun);

protected:
    void OnDisabled() override;
    int EntryCount() const override;
    Entry EntryAt(int index) const override;
    // Gives a reference into the caller's stats, so writing through it changes the fitted gun.
    std::string& Fitted(ShipStats& stats) const override { return stats.SpecialGunId; }
    void TryOn(const std::string& id) override;
    void OnFitted(const std::string& id) override;
    void ShowPage(int firstFitted) override;

private:
    void ShowGun(const std::string& id);

    // The bar animations started by SetWeaponStats, kept so that the next gun can stop them before
    // starting its own.
    std::vector<engine::Ref<engine::Tween>> _tweens;
};

}
