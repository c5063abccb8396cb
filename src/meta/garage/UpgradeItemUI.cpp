/*
 * Runs one upgrade row: it shows the saved level of its slot and the next price, previews the next
 * level while selected and buys it on a tap. OnItemChanged is the refresh that the other paths
 * lead to: another vehicle shown, a new choice in the toggle group, enabling and a finished
 * purchase. It draws the pips and the button, then either starts the preview, on the vehicle
 * through CreateNewSet and on the stat bar through SetUpgradeLevel, or ends the one that
 * _wasSelected marks as running.
 */
#include "meta/garage/UpgradeItemUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/groups/UIToggleGroup.h"
#include "meta/garage/GarageMenu.h"
#include "meta/garage/ShipStatsUI.h"

using namespace engine;
using namespace Taldorin::UI;
using Taldorin::Utility::UtilityFunctions;

namespace {

// Null when the data has no entry for the slot. The pointer leads into the data itself, so it must
// not be kept longer than that.
const PlayerShipData::UpgradeInfo* FindUpgradeInfo(const PlayerShipData& data, UpgradeSlotType slot) {
    for (const PlayerShipData::UpgradeInfo& each : data.UpgradeItems)
        if (each.UpgradeSlot == slot)
            return &each;
    return nullptr;
}

}

void UpgradeItemUI::Describe(TypeBuilder<UpgradeItemUI>& type) {
    type.Field("UpgradeBarImages", &UpgradeItemUI::UpgradeBarImages);
    type.Field("UpgradeText", &UpgradeItemUI::UpgradeText);
    type.Field("LockedColor", &UpgradeItemUI::LockedColor);
    type.Field("UnlockedColor", &UpgradeItemUI::UnlockedColor);
    type.Field("UpradeButton", &UpgradeItemUI::UpradeButton);
    type.Field("GoldIcon", &UpgradeItemUI::GoldIcon);
    type.Field("MoneyIcon", &UpgradeItemUI::MoneyIcon);
    type.Field("SlotType", &UpgradeItemUI::SlotType);
    type.Field("GarageMenu", &UpgradeItemUI::GarageMenu);
    type.Field("UIToggleGroup", &UpgradeItemUI::UIToggleGroup);
    type.Field("ToggleGroupIndex", &UpgradeItemUI::ToggleGroupIndex);
    type.Field("ShipStatsUI", &UpgradeItemUI::ShipStatsUI);
    type.Method("OnClick", &UpgradeItemUI::OnClick);
}

void UpgradeItemUI::OnWake() {
    if (UpradeButton)
        UpradeButton->onClick.Add(this, &UpgradeItemUI::OnClick);
}

// OnEnabled may have met a carousel that was still empty, since the items are spawned on its own
// first frame, so the row is refreshed once more here.
void UpgradeItemUI::OnFirstFrame() {
    if (GarageMenu)
        OnItemChanged();
}

void UpgradeItemUI::OnEnabled() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Add(this, &UpgradeItemUI::OnItemChanged);
    // Noted before the refresh, so that the next OnFrame sees no change and does not repeat it.
    // The value -2 stands for a row without a toggle group.
    _seenSelection = UIToggleGroup ? UIToggleGroup->SelectedIndex() : -2;
    OnItemChanged();
}

// A running preview is ended here, so the highlight and the preview bar do not outlast the row
// that asked for them.
void UpgradeItemUI::OnDisabled() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &UpgradeItemUI::OnItemChanged);
    if (_wasSelected && _hasSlotInfo)
        EndPreview();
}

void UpgradeItemUI::OnDestroyed() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &UpgradeItemUI::OnItemChanged);
}

// Compares the group's choice with the last one seen, so the row refreshes both when it gains the
// selection and when it loses it.
void UpgradeItemUI::OnFrame() {
    const int selection = UIToggleGroup ? UIToggleGroup->SelectedIndex() : -2;
    if (selection != _seenSelection) {
        _seenSelection = selection;
        OnItemChanged();
    }
}

bool UpgradeItemUI::IsSelected() const {
    return UIToggleGroup && UIToggleGroup->SelectedIndex() == ToggleGroupIndex;
}

int UpgradeItemUI::SavedLevel() const {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current)
        return 0;
    const Found<const UpgradeSlotInfo> slot = std::as_const(*current).ShipStats().GetUpgrade(SlotType);
    return slot ? slot->Level : 0;
}

void UpgradeItemUI::EndPreview() {
    if (const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr)
        current->CreateNewSet(SlotType, SavedLevel(), false);
    if (ShipStatsUI)
        ShipStatsUI->SetUpgradeLevel(0, 0, 0);
    _wasSelected = false;
}

void UpgradeItemUI::OnItemChanged() {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current)
        return;
    _hasSlotInfo = static_cast<bool>(std::as_const(*current).ShipStats().GetUpgrade(SlotType));
    const int level = SavedLevel();
    const bool selected = IsSelected();
    SetUILevel(level, selected);
    const Ref<PlayerShipData> data = current->PlayerShipData();
    if (data)
        if (const PlayerShipData::UpgradeInfo* info = FindUpgradeInfo(*data, SlotType))
            SetButtonInfomation(*info, level);
    if (selected) {
        // The previewed level is capped: at level 5, min(6, 5) gives 5 and the bar shows the full
        // value.
        if (ShipStatsUI && data)
            ShipStatsUI->SetUpgradeLevel(data->GetUpgradeLevel(SlotType, true), data->GetUpgradeLevel(SlotType, false),
                                         std::min(level + 1, ShipStats::MaxLevel));
        // The part lights up a moment later, on the vehicle that is shown by then.
        Tweens::CallAfter(*this, 0.001f, [this] {
            if (const Ref<GaragePlayer> shown = GarageMenu ? GarageMenu->CurrentItem() : nullptr)
                shown->CreateNewSet(SlotType, SavedLevel() + 1, true);
        }).InRealTime();
        _wasSelected = true;
    } else if (_wasSelected) {
        EndPreview();
    }
}

// A pip's index is the level from which it is bought. At level 2 of 5 a selected row shows pips 0
// and 1 in UnlockedColor and pip 2 in LockedColor as the next step, while an unselected row shows
// just pips 0 and 1. The button stops responding once the level equals the number of pips.
void UpgradeItemUI::SetUILevel(int level, bool active) {
    const int count = static_cast<int>(UpgradeBarImages.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Image>& pip = UpgradeBarImages[i];
        if (!pip)
            continue;
        const bool shown = active ? i <= level : i < level;
        pip->GetOwner().SetActive(shown);
        pip->SetColor(active && i == level ? LockedColor : UnlockedColor);
    }
    for (int i = 0; i < static_cast<int>(UpgradeText.size()); ++i)
        if (UpgradeText[i])
            UpgradeText[i]->GetOwner().SetActive(active && i == level);
    if (UpradeButton)
        UpradeButton->SetInteractable(level != count);
}

void UpgradeItemUI::SetButtonInfomation(const PlayerShipData::UpgradeInfo& upgradeInfo, int level) {
    const Ref<Label> label = UpradeButton ? UpradeButton->Text() : nullptr;
    if (level >= ShipStats::MaxLevel) {
        if (label)
            label->SetTerm("Upgrade Menu/Full Label");
        for (const Ref<SceneObject>& icon : {GoldIcon, MoneyIcon})
            if (icon)
                icon->SetActive(false);
        return;
    }
    const auto& prices = upgradeInfo.UpgradeCurrencys;
    if (prices.empty())
        return;
    // A short price list repeats its last entry: with 3 prices, level 4 takes index 2. The list is
    // not empty here, so size() - 1 cannot wrap round.
    const PlayerShipData::UpgradeCurrency& price = prices[std::min<size_t>(level, prices.size() - 1)];
    if (label) {
        label->SetTerm({});
        label->SetText(std::to_string(price.Currency));
    }
    if (GoldIcon)
        GoldIcon->SetActive(price.CurrencyType == CurrencyType::HardCurrency);
    if (MoneyIcon)
        MoneyIcon->SetActive(price.CurrencyType == CurrencyType::SoftCurrency);
}

// Picks the price by the same rule as the button's text, so the amount charged is the amount
// shown.
std::optional<PlayerShipData::UpgradeCurrency> UpgradeItemUI::GetUpgradeInfo() const {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current || !current->PlayerShipData())
        return std::nullopt;
    const PlayerShipData::UpgradeInfo* info = FindUpgradeInfo(*current->PlayerShipData(), SlotType);
    if (!info || info->UpgradeCurrencys.empty())
        return std::nullopt;
    const Found<const UpgradeSlotInfo> slot = std::as_const(*current).ShipStats().GetUpgrade(SlotType);
    const int level = slot ? slot->Level : 0;
    return info->UpgradeCurrencys[std::min<size_t>(level, info->UpgradeCurrencys.size() - 1)];
}

void UpgradeItemUI::OnClick() {
    const Ref<GaragePlayer> current = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!current)
        return;
    Found<UpgradeSlotInfo> slot = current->ShipStats().GetUpgrade(SlotType);
    // Five pips are the most that a slot can have.
    if (!slot || slot->Level >= ShipStats::MaxLevel)
        return;
    // Payment is the last test, so a full slot or a missing price costs nothing, and a refused
    // payment leaves the level as it was.
    const std::optional<PlayerShipData::UpgradeCurrency> price = GetUpgradeInfo();
    if (!price || !Account::Instance().PurchaseItem(price->Currency, price->CurrencyType))
        return;
    // The level rises before Save so that the record holds it, and the refresh comes last so that
    // the row shows the new level and its next price.
    slot->Level += 1;
    current->Save();
    OnItemChanged();
}
