#pragma once

#include "core/data/ShipStats.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Taldorin::UI {
class UIButton;
}

namespace engine {
class Image;
class Label;
class Tween;
}

namespace Taldorin::Garage {
class GarageMenu;
}

class GaragePlayer;

/// The bar of one stat of the shown vehicle: its value at the saved level, the chosen commander's bonus over it,
/// and, while an upgrade row is chosen, the value of the next level. A tap opens the upgrades of an owned vehicle.
class ShipStatsUI : public engine::Component {
public:
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> BarValue;
    engine::Ref<engine::Image> Captain;
    engine::Ref<engine::Image> LevelSliderCurrent;
    engine::Ref<engine::Image> LevelSliderUpgrade;
    float FillDuration = 0.5f;
    UpgradeSlotType SlotType = UpgradeSlotType::PrimairyGun;
    engine::Ease Ease = engine::Ease::OutQuad;
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;
    engine::Ref<Taldorin::UI::UIButton> Button;
    std::string UpgradeMenu;

    static void Describe(engine::TypeBuilder<ShipStatsUI>& type);

    /// The stat at a level from 0 to 5, between the vehicle's values at levels 0 and 5.
    static float GetUpgradeLevel(float max, float min, float upgradeLevel);

    /// The chosen commander's bonus on this stat, in points of a hundred.
    float GetcommanderLevel() const;

    /// Shows the value of that level on the preview bar; (0, 0, 0) empties it.
    void SetUpgradeLevel(float max, float min, int upgradeLevel);

    void OnClick();
    void OnItemChanged();
    void UpdateSlider();
    void SetCaptainSlider();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetCurrentLevelSlider(float value);
    void SetCurrentLevelText(float value);
    int SavedLevel() const;

    std::optional<ShipStats> _currentStats;
    engine::Ref<engine::Tween> _currentBarTween;
    engine::Ref<engine::Tween> _upgradeBarTween;
    engine::Ref<GaragePlayer> _oldgaragePlayer;
};
