#pragma once

#include "core/data/PlayerShipData.h"
#include "core/data/ShipStats.h"
#include "engine/scene/Component.h"

class ShipStatsUI;
namespace Taldorin::UI {
class UIButton;
class UIToggleGroup;
}

namespace engine {
class Image;
class Label;
}

namespace Taldorin::Garage {
class GarageMenu;
}

/// One row of the upgrade menu: a pip for each level owned, the price of the next level and the button that buys
/// it. While its row is the chosen one it shows the next level on the stat bar and lights up the part of the
/// vehicle that the upgrade improves.
class UpgradeItemUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> UpgradeBarImages;
    std::vector<engine::Ref<engine::Label>> UpgradeText;
    engine::Color LockedColor = engine::Colors::White;
    engine::Color UnlockedColor = engine::Colors::White;
    engine::Ref<Taldorin::UI::UIButton> UpradeButton;
    engine::Ref<engine::SceneObject> GoldIcon;
    engine::Ref<engine::SceneObject> MoneyIcon;
    UpgradeSlotType SlotType = UpgradeSlotType::PrimairyGun;
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;
    engine::Ref<Taldorin::UI::UIToggleGroup> UIToggleGroup;
    int ToggleGroupIndex = 0;
    engine::Ref<::ShipStatsUI> ShipStatsUI;

    static void Describe(engine::TypeBuilder<UpgradeItemUI>& type);

    void OnItemChanged();

    /// Buys the next level.
    void OnClick();

    void SetUILevel(int level, bool active);
    void SetButtonInfomation(const PlayerShipData::UpgradeInfo& upgradeInfo, int level);

    /// The price of the next level of the shown vehicle; none when it has no prices for the slot.
    std::optional<PlayerShipData::UpgradeCurrency> GetUpgradeInfo() const;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// The group tells only one listener of a choice, so each row watches it.
    void OnFrame() override;

private:
    int SavedLevel() const;
    bool IsSelected() const;
    void EndPreview();

    /// The shown vehicle has a saved entry for the slot.
    bool _hasSlotInfo = false;
    bool _wasSelected = false;
    int _seenSelection = -2;
};
