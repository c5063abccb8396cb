/*
 * Runs a paged shop list over entries that derived classes supply through EntryCount, EntryAt,
 * Fitted and TryOn. Waking loads the owned ids and spawns a fixed set of rows; enabling takes the
 * garage's current vehicle, and UpdateItems refills those same rows for whichever page is open.
 * Clicks carry a slot on the page, which EntryOfSlot turns into an entry. A preview leaves the
 * record alone, an equip writes it, and a purchase unlocks and then equips. The rows must exist
 * before any page is worked out, because their number is the page size.
 */
#include "meta/garage/customization/CustomizationUI.h"

#include "core/data/PlayerShipData.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "meta/garage/GarageMenu.h"
#include "meta/garage/customization/SkinItem.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace Taldorin::Customization {

namespace {

/// Written before the page's number and the count of pages.
constexpr const char* PageTerm = "Garage/Page";

}

void CustomizationUI::Describe(TypeBuilder<CustomizationUI>& type) {
    type.Field("PageCountText", &CustomizationUI::PageCountText);
    type.Field("NextButton", &CustomizationUI::NextButton);
    type.Field("PreviewButton", &CustomizationUI::PreviewButton);
    type.Field("BuyButton", &CustomizationUI::BuyButton);
    type.Field("VideoAdButton", &CustomizationUI::VideoAdButton);
    type.Field("CurrentCurrency", &CustomizationUI::CurrentCurrency);
    type.Field("TotalItems", &CustomizationUI::TotalItems);
    type.Field("SpawnParent", &CustomizationUI::SpawnParent);
    type.Field("SkinItemTemplate", &CustomizationUI::SkinItemTemplate);
    type.Field("HardCurrencyIcon", &CustomizationUI::HardCurrencyIcon);
    type.Field("SoftCurrencyIcon", &CustomizationUI::SoftCurrencyIcon);
    type.Method("OnNextClick", &CustomizationUI::OnNextClick);
    type.Method("OnClickVideoAd", &CustomizationUI::OnClickVideoAd);
}

void CustomizationUI::OnWake() {
    const std::string saved = SecurePlayerPrefs::GetString(unLockSaveId());
    if (!saved.empty()) {
        // Text that does not parse leaves _unlockedItems empty, so only the default entry counts
        // as owned, and the next unlock overwrites the saved text.
        if (std::optional<std::vector<std::string>> ids =
                SerializeToString::XmlDeserializeFromString<std::vector<std::string>>(saved))
            _unlockedItems = std::move(*ids);
        else
            LogError("The saved list {} does not read; it starts empty", unLockSaveId());
    }
    CreateButtons();
    HideBuyButton();
}

void CustomizationUI::CreateButtons() {
    if (NextButton)
        NextButton->onClick.Add(this, &CustomizationUI::OnNextClick);
    // The name is overloaded: without an argument it turns back a page, with a slot it previews an
    // entry.
    if (PreviewButton)
        PreviewButton->onClick.Add(this, [this] { OnPreviewClick(); });
    if (BuyButton)
        BuyButton->onClick.Add(this, [this] { OnBuyClick(); });
    listItems.clear();
    if (!SkinItemTemplate || !SpawnParent)
        return;
    for (int slot = 0; slot < TotalItems; ++slot) {
        SceneObject& copy = GetWorld().Spawn(*SkinItemTemplate, SpawnParent);
        copy.SetName("Entry" + std::to_string(slot));
        copy.SetActive(true);
        if (const Ref<Box> box = copy.Find<Box>())
            UtilityFunctions::ResetLocalRectTransform(*box);
        const Ref<SkinItem> item = copy.Find<SkinItem>();
        // A copy without a SkinItem is stored as null rather than skipped, so a position in
        // listItems stays equal to the slot number that the handlers below capture.
        listItems.push_back(item);
        if (!item)
            continue;
        // The handlers capture the slot, not an entry, so they stay right when the page turns:
        // with 4 rows, slot 2 means entry 2 on page 0 and entry 6 on page 1.
        if (item->EquipButton)
            item->EquipButton->onClick.Add(this, [this, slot] { OnEquipClick(slot); });
        if (item->PreviewButton)
            item->PreviewButton->onClick.Add(this, [this, slot] { OnPreviewClick(slot); });
        if (item->SkinImageButton)
            item->SkinImageButton->onClick.Add(this, [this, slot] { OnPreviewClick(slot); });
    }
}

void CustomizationUI::OnEnabled() {
    _garageMenu = Taldorin::Garage::GarageMenu::Find();
    if (_garageMenu && _garageMenu->CurrentItem()) {
        // Later clicks act on the vehicle taken here, until the list is enabled again.
        _garagePlayer = _garageMenu->CurrentItem();
        _playerShipData = _garagePlayer->PlayerShipData();
        // Another vehicle may have fewer entries than the page that was left open.
        _currentPageIndex = std::min(_currentPageIndex, CalcMaxPages());
        UpdateItems(_currentPageIndex, true);
    }
    HideBuyButton();
    if (VideoAdButton) {
        // Added here and removed in OnDisabled, so reopening the list does not stack up handlers
        // and unlock more than once per click.
        VideoAdButton->onClick.Add(this, &CustomizationUI::OnClickVideoAd);
        VideoAdButton->GetOwner().SetActive(false);
    }
}

void CustomizationUI::OnDisabled() {
    if (VideoAdButton)
        VideoAdButton->onClick.Remove(this, &CustomizationUI::OnClickVideoAd);
}

// Reads the record instead of remembering what was tried on, so a skin equipped meanwhile stays
// and a mere preview is undone. It asks the menu for the vehicle shown now, which need not be
// _garagePlayer.
void CustomizationUI::PutSavedSkinBack() {
    const Ref<GaragePlayer> shown = _garageMenu ? _garageMenu->CurrentItem() : nullptr;
    if (shown)
        shown->SetSkin(shown->ShipStats().SkinId);
}

// Pages count from 0: with 4 rows, slot 1 of page 2 is entry 1 + 2 * 4 = 9.
int CustomizationUI::GetIndex(int index, int currentIndex) const {
    return index + currentIndex * static_cast<int>(listItems.size());
}

// Taking one off before the division stops a full last page from being followed by an empty one:
// with 4 rows, 4 entries give 3 / 4 = 0 and 5 give 4 / 4 = 1. No rows or no entries gives 0, which
// avoids dividing by zero and makes the text read 1/1.
int CustomizationUI::CalcMaxPages() const {
    const int perPage = static_cast<int>(listItems.size());
    const int count = EntryCount();
    if (perPage == 0 || count == 0)
        return 0;
    return (count - 1) / perPage;
}

void CustomizationUI::SetPageText() {
    if (PageCountText)
        PageCountText->SetText(Translate(PageTerm) + " " + std::to_string(_currentPageIndex + 1) + "/" +
                               std::to_string(CalcMaxPages() + 1));
}

void CustomizationUI::UpdateButtons() {
    if (NextButton)
        NextButton->SetInteractable(CalcMaxPages() >= _currentPageIndex + 1);
    if (PreviewButton)
        PreviewButton->SetInteractable(_currentPageIndex > 0);
}

// The page text and arrows are set before the vehicle check, so they are refreshed even when there
// is no vehicle to list for.
void CustomizationUI::UpdateItems(int index, bool resetSelection) {
    SetPageText();
    UpdateButtons();
    if (!_garagePlayer)
        return;
    // Both sides of the later comparison need a real id, so an empty choice in the record is
    // turned into the default one and matches that entry.
    const std::string fitted = SkinId(Fitted(_garagePlayer->ShipStats()));
    int firstFitted = -1;
    for (int slot = 0; slot < static_cast<int>(listItems.size()); ++slot) {
        const Ref<SkinItem>& item = listItems[slot];
        if (!item)
            continue;
        const int n = GetIndex(slot, index);
        if (n >= EntryCount()) {
            // Rows are reused, so those past the end must be hidden: 6 entries in 4 rows leave
            // slots 2 and 3 of page 1 without one.
            item->GetOwner().SetActive(false);
            continue;
        }
        item->GetOwner().SetActive(true);
        const Entry entry = EntryAt(n);
        const bool unlocked = ItemUnlocked(entry.id);
        const bool equipped = entry.id == fitted;
        if (entry.icon)
            item->SetIcon(entry.icon);
        else
            item->SetPicture(entry.picture);
        item->SetPrice(entry.price);
        item->SetCurrencyIcon(GetCurrencyIcon(entry.currency));
        item->Selected.Raise(resetSelection ? equipped : n == _currentItemIndex);
        item->Equipped.Raise(equipped);
        item->Unlocked.Raise(!unlocked);
        if (equipped) {
            item->SetState(SkinItem::ButtonLocked::Selected);
            if (resetSelection)
                _currentItemIndex = slot;
            firstFitted = n;
        } else {
            item->SetState(unlocked ? SkinItem::ButtonLocked::Equip : SkinItem::ButtonLocked::Preview);
        }
    }
    // Passes the fitted entry's place in the whole list, or -1 when it is not on this page.
    ShowPage(firstFitted);
}

void CustomizationUI::OnNextClick() {
    if (CalcMaxPages() >= _currentPageIndex + 1) {
        ++_currentPageIndex;
        UpdateItems(_currentPageIndex, false);
        // The price on the button belonged to an entry of the page just left.
        HideBuyButton();
        if (PreviewButton)
            PreviewButton->SetInteractable(true);
    }
    if (NextButton)
        NextButton->SetInteractable(_currentPageIndex < CalcMaxPages());
}

void CustomizationUI::OnPreviewClick() {
    if (_currentPageIndex - 1 < 0) {
        if (PreviewButton)
            PreviewButton->SetInteractable(false);
        return;
    }
    --_currentPageIndex;
    UpdateItems(_currentPageIndex, false);
    HideBuyButton();
    if (NextButton)
        NextButton->SetInteractable(true);
}

// A slot outside the rows is still stored but marks nothing, and EntryOfSlot later turns it into
// no entry.
void CustomizationUI::Select(int slot) {
    if (_currentItemIndex >= 0 && _currentItemIndex < static_cast<int>(listItems.size()) &&
        listItems[_currentItemIndex])
        listItems[_currentItemIndex]->Selected.Raise(false);
    _currentItemIndex = slot;
    if (slot >= 0 && slot < static_cast<int>(listItems.size()) && listItems[slot])
        listItems[slot]->Selected.Raise(true);
}

// The check against EntryCount catches an empty slot on a partly filled last page, so EntryAt is
// not asked for an index past the end.
std::optional<CustomizationUI::Entry> CustomizationUI::EntryOfSlot(int slot) const {
    const int n = GetIndex(slot);
    if (slot < 0 || slot >= static_cast<int>(listItems.size()) || n >= EntryCount())
        return std::nullopt;
    return EntryAt(n);
}

void CustomizationUI::OnPreviewClick(int index) {
    Select(index);
    const std::optional<Entry> entry = EntryOfSlot(index);
    if (!entry || !_garagePlayer)
        return;
    // Nothing is written to the record here, which is what lets closing the list go back to the
    // fitted choice.
    TryOn(entry->id);
    ShowEntry(*entry);
    if (BuyButton) {
        const bool owned = ItemUnlocked(entry->id);
        BuyButton->GetOwner().SetActive(!owned);
        if (const Ref<Label> label = BuyButton->Text())
            label->SetText(std::to_string(entry->price));
    }
    if (CurrentCurrency)
        CurrentCurrency->SetSprite(GetCurrencyIcon(entry->currency));
}

// The caller must have unlocked the entry first, as OnBuyClick does; ownership is not checked
// here.
void CustomizationUI::OnEquipClick(int index) {
    Select(index);
    const std::optional<Entry> entry = EntryOfSlot(index);
    if (!entry || !_garagePlayer)
        return;
    // Fitted returns a reference into the record, so this assignment lands in the field that the
    // derived list chose. It has to come before Save.
    Fitted(_garagePlayer->ShipStats()) = entry->id;
    _garagePlayer->Save();
    EncryptedPrefs::Save();
    OnFitted(entry->id);
    // Redraws the whole page, because the entry fitted before must change from its mark back to an
    // equip button.
    UpdateItems(_currentPageIndex, false);
    HideBuyButton();
}

void CustomizationUI::OnBuyClick() {
    OnBuyClick(_currentItemIndex);
}

void CustomizationUI::OnBuyClick(int index) {
    const std::optional<Entry> entry = EntryOfSlot(index);
    // What is owned already, or is not there, is not sold.
    if (!entry || ItemUnlocked(entry->id) || !_garagePlayer)
        return;
    // Payment comes before the unlock, so a refused purchase leaves the owned list and the vehicle
    // as they were.
    if (!Account::Instance().PurchaseItem(entry->price, entry->currency))
        return;
    UnlockItem(entry->id);
    OnEquipClick(index);
}

// The default id counts as owned without being in the saved list.
bool CustomizationUI::ItemUnlocked(const std::string& id) const {
    return id == defaultSkinId || std::find(_unlockedItems.begin(), _unlockedItems.end(), id) != _unlockedItems.end();
}

void CustomizationUI::UnlockItem(const std::string& id) {
    HideBuyButton();
    if (VideoAdButton)
        VideoAdButton->GetOwner().SetActive(false);
    // Unlocking an owned id again adds no duplicate and skips the save.
    if (ItemUnlocked(id))
        return;
    _unlockedItems.push_back(id);
    // The whole list is written each time under the one key, not just the new id.
    SecurePlayerPrefs::SetString(unLockSaveId(), SerializeToString::XmlSerializeToString(_unlockedItems));
    EncryptedPrefs::Save();
}

void CustomizationUI::UnlockItem(int index) {
    if (_playerShipData && index >= 0 && index < static_cast<int>(_playerShipData->Skins.size()))
        UnlockItem(_playerShipData->Skins[index].Id);
}

void CustomizationUI::OnClickVideoAd() {
    UnLockFreeItem();
}

void CustomizationUI::UnLockFreeItem() {
    const std::optional<Entry> entry = EntryOfSlot(_currentItemIndex);
    if (!entry)
        return;
    UnlockItem(entry->id);
    OnEquipClick(_currentItemIndex);
}

Ref<Sprite> CustomizationUI::GetCurrencyIcon(CurrencyType currencyType) const {
    switch (currencyType) {
    case CurrencyType::SoftCurrency: return SoftCurrencyIcon;
    case CurrencyType::HardCurrency: return HardCurrencyIcon;
    }
    return nullptr;
}

void CustomizationUI::HideBuyButton() {
    if (BuyButton)
        BuyButton->GetOwner().SetActive(false);
}

}
