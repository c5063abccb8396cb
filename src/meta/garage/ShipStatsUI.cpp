/*
 * Turns the saved level of one stat into bar fills and a number. A new item, or a change in the
 * shown vehicle's stats, leads to UpdateSlider, which copies the stats into _currentStats and then
 * derives the level text, the main bar and the commander's bar from that copy. An account change
 * redraws just the commander's bar and the number. The preview bar is driven from outside, by the
 * upgrade rows through SetUpgradeLevel.
 */
#include "meta/garage/ShipStatsUI.h"

#include "core/data/Database.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "meta/garage/GarageMenu.h"

#include <cmath>

using namespace engine;
using namespace Taldorin::UI;
using Taldorin::Utility::UtilityFunctions;

void ShipStatsUI::Describe(TypeBuilder<ShipStatsUI>& type) {
    type.Field("Level", &ShipStatsUI::Level);
    type.Field("BarValue", &ShipStatsUI::BarValue);
    type.Field("Captain", &ShipStatsUI::Captain);
    type.Field("LevelSliderCurrent", &ShipStatsUI::LevelSliderCurrent);
    type.Field("LevelSliderUpgrade", &ShipStatsUI::LevelSliderUpgrade);
    type.Field("FillDuration", &ShipStatsUI::FillDuration);
    type.Field("SlotType", &ShipStatsUI::SlotType);
    type.Field("Ease", &ShipStatsUI::Ease);
    type.Field("GarageMenu", &ShipStatsUI::GarageMenu);
    type.Field("Button", &ShipStatsUI::Button);
    type.Field("UpgradeMenu", &ShipStatsUI::UpgradeMenu);
    type.Method("OnClick", &ShipStatsUI::OnClick);
}

float ShipStatsUI::GetUpgradeLevel(float max, float min, float upgradeLevel) {
    return Lerp(min, max, Clamp01(upgradeLevel / ShipStats::MaxLevel));
}

void ShipStatsUI::OnWake() {
    for (const Ref<Image>& bar : {LevelSliderCurrent, LevelSliderUpgrade})
        if (bar)
            bar->SetFillAmount(0);
    if (GarageMenu)
        GarageMenu->OnItemChanged.Add(this, &ShipStatsUI::OnItemChanged);
    if (Button)
        Button->onClick.Add(this, &ShipStatsUI::OnClick);
}

void ShipStatsUI::OnDestroyed() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &ShipStatsUI::OnItemChanged);
    if (_oldgaragePlayer)
        _oldgaragePlayer->OnShipStatsChanged.Remove(this, &ShipStatsUI::UpdateSlider);
}

// The account is listened to only while the bar is enabled, whereas the garage listener stays from
// wake to destruction.
void ShipStatsUI::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &ShipStatsUI::SetCaptainSlider);
    // A bar on a menu that was closed when the garage came up has yet to see the shown vehicle.
    if (GarageMenu && GarageMenu->CurrentItem() && !_currentStats)
        OnItemChanged();
    SetCaptainSlider();
}

void ShipStatsUI::OnDisabled() {
    if (const Ref<Account> account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &ShipStatsUI::SetCaptainSlider);
}

// A tap before any stats were copied, or on a locked vehicle, does nothing.
void ShipStatsUI::OnClick() {
    if (_currentStats && _currentStats->Unlocked)
        if (const Ref<MenuManager> menus = MenuManager::Instance())
            menus->OpenMenu(UpgradeMenu, false, true);
}

// The stats listener moves only when the vehicle differs, so showing the same one again does not
// add it twice. _oldgaragePlayer is set last, because the removal needs the vehicle shown before.
void ShipStatsUI::OnItemChanged() {
    if (!GarageMenu)
        return;
    const Ref<GaragePlayer> current = GarageMenu->CurrentItem();
    if (current != _oldgaragePlayer) {
        if (current)
            current->OnShipStatsChanged.Add(this, &ShipStatsUI::UpdateSlider);
        if (_oldgaragePlayer)
            _oldgaragePlayer->OnShipStatsChanged.Remove(this, &ShipStatsUI::UpdateSlider);
    }
    UpdateSlider();
    _oldgaragePlayer = current;
}

int ShipStatsUI::SavedLevel() const {
    if (!_currentStats)
        return 0;
    const Found<const UpgradeSlotInfo> slot = _currentStats->GetUpgrade(SlotType);
    return slot ? slot->Level : 0;
}

void ShipStatsUI::UpdateSlider() {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current)
        return;
    // This copy must come before SavedLevel and SetCaptainSlider, which read it rather than the
    // vehicle and would otherwise show the previous level.
    _currentStats = std::as_const(*current).ShipStats();
    const int level = SavedLevel();
    if (const Ref<PlayerShipData> data = current->PlayerShipData())
        SetCurrentLevelSlider(
            GetUpgradeLevel(data->GetUpgradeLevel(SlotType, true), data->GetUpgradeLevel(SlotType, false), level));
    if (Level)
        Level->SetText("LVL\n<Size=30>" + std::to_string(level) + "</size>");
    SetCaptainSlider();
}

// The running fill is stopped first, so that two tweens do not pull the same bar towards different
// values when updates come within FillDuration.
void ShipStatsUI::SetCurrentLevelSlider(float value) {
    StopTween(_currentBarTween);
    if (LevelSliderCurrent)
        _currentBarTween =
            Tweens::Property(*LevelSliderCurrent, &Image::FillAmount, &Image::SetFillAmount, value, FillDuration)
                .SetEase(Ease);
}

// Gives 0 without a vehicle, its ship data or a commander at the chosen index. A commander value
// of 2 gives 2 * 5 = 10 points.
float ShipStatsUI::GetcommanderLevel() const {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current || !current->PlayerShipData())
        return 0;
    const auto& commanders = Database::Instance().Commanders;
    const int index = Account::Instance().CurrentCommandorIndex();
    if (index < 0 || index >= static_cast<int>(commanders.size()) || !commanders[index])
        return 0;
    return commanders[index]->GetCommanderValue(SlotType) * 5;
}

void ShipStatsUI::SetCaptainSlider() {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current || !current->PlayerShipData() || !_currentStats)
        return;
    const PlayerShipData& data = *current->PlayerShipData();
    // This is a bar fill while the bonus is in points of a hundred, so the text scales one up and
    // the bar scales the other down: 0.4 and 10 read as 50 and fill the bar to 0.5.
    const float c =
        GetUpgradeLevel(data.GetUpgradeLevel(SlotType, true), data.GetUpgradeLevel(SlotType, false), SavedLevel());
    const float d = GetcommanderLevel();
    SetCurrentLevelText(c * 100 + d);
    if (Captain)
        Tweens::Property(*Captain, &Image::FillAmount, &Image::SetFillAmount, c + d / 100, FillDuration).SetEase(Ease);
}

// Rounds to the nearest whole number, so 49.6 reads 50, and a bonus that goes past full still
// reads 100.
void ShipStatsUI::SetCurrentLevelText(float value) {
    if (BarValue)
        BarValue->SetText(std::to_string(std::clamp(static_cast<int>(std::nearbyint(value)), 0, 100)));
}

void ShipStatsUI::SetUpgradeLevel(float max, float min, int upgradeLevel) {
    StopTween(_upgradeBarTween);
    if (LevelSliderUpgrade)
        _upgradeBarTween = Tweens::Property(*LevelSliderUpgrade, &Image::FillAmount, &Image::SetFillAmount,
                                            GetUpgradeLevel(max, min, static_cast<float>(upgradeLevel)), 0.7f)
                               .SetDelay(0.2f)
                               .SetEase(Ease);
}
