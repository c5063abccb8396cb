/*
 * Holds the player's money, settings, choices and special powers in memory and mirrors them to two
 * stores: the control settings and the faction go to the plain preferences, the rest to
 * SecurePlayerPrefs. Load fills the fields on waking, or earlier when a control setting is asked
 * for first. Many setters write their value at once and raise OnChanged, while Save writes the
 * fields together and then calls EncryptedPrefs::Save. While the account is enabled, game events
 * reach it through the EventManager handlers, which answer questions about settings and stock, add
 * pickups and use up special powers.
 */
#include "flow/account/Account.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "core/language/LanguageManager.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/base/Enum.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Box.h"
#include "flow/groups/UISwitchMenu.h"
#include "flow/menus/MenuInfo.h"
#include "flow/menus/MenuManager.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

// The number used for both control settings when none is saved or the given one names no member.
constexpr int DefaultControl = 1;

Preferences& Plain() {
    return Preferences::Current();
}

// Every language other than English gets the Chinese wording in ShowShortOfCash.
bool IsEnglish() {
    return LanguageManager::mLanguage == Language::English;
}

/// A saved number is outside input: one that names no member of the enum gives the default.
template <class T>
T SavedEnum(const std::string& key, int fallback) {
    const int saved = Plain().GetInt(key, fallback);
    // The count serves as the upper bound, so the enum's values must run from 0 without gaps. With
    // three members 0 to 2 are kept, while -1 and 3 give the fallback, which is itself not
    // checked.
    const int count = static_cast<int>(EnumMembers<T>().size());
    return static_cast<T>(saved >= 0 && saved < count ? saved : fallback);
}

/// The most that a balance or a stock holds, far above any that play reaches, so that adding a reward to one that a
/// spoilt save makes huge cannot overflow.
constexpr int MostOfAnything = 999'999'999;

/// A saved amount is outside input: one below nothing or beyond the most reads as that bound.
int SavedAmount(const std::string& key) {
    // A missing key reads as 0, a saved -5 also as 0, and 2,000,000,000 as 999,999,999.
    return std::clamp(SecurePlayerPrefs::GetInt(key, 0), 0, MostOfAnything);
}

/// An index into a list of the database that no longer fits it reads as the first entry.
int SavedIndex(const std::string& key, size_t count) {
    const int saved = SecurePlayerPrefs::GetInt(key, 0);
    // With four entries a saved 3 is kept, while 4 and -1 become 0. An empty list gives 0 as well,
    // so code that uses the index must still compare it with the list's size.
    return saved >= 0 && static_cast<size_t>(saved) < count ? saved : 0;
}

}

void Account::Describe(TypeBuilder<Account>& type) {
    type.Field("ShopMenu", &Account::ShopMenu);
    type.Method("Save", &Account::Save);
    type.Method("Load", &Account::Load);
    type.Method("SaveSpecials", &Account::SaveSpecials);
    type.Method("SaveShipIndex", &Account::SaveShipIndex);
    type.Method("AccountChanged", &Account::AccountChanged);
}

void Account::OnWake() {
    // Load raises OnChanged, and a listener such as CurrencyUI::Refresh then asks for
    // Account::Instance(), so the singleton's own waking comes first.
    Singleton::OnWake();
    ignoreSave = false;
    Load();
}

// Each handler added here has its matching Remove in OnDisabled. A new one must go into both, or
// the event keeps a handler of an account that is switched off.
void Account::OnEnabled() {
    EventManager::OnMovementControlSetup.Add(this, &Account::EventManager_OnMovementControlSetup);
    EventManager::OnMovementSetupChanged.Add(this, &Account::EventManager_OnMovementSetupChanged);
    EventManager::OnRequestRotateControlSetup.Add(this, &Account::EventManager_OnRequestRotateControlSetup);
    EventManager::OnRotateControlSetupChanged.Add(this, &Account::EventManager_OnRotateControlSetupChanged);
    EventManager::OnPickup.Add(this, &Account::EventManager_OnPickup);
    EventManager::OnSpecialClick.Add(this, &Account::EventManager_OnSpecialClick);
    EventManager::OnRequestSpecialAmount.Add(this, &Account::EventManager_OnRequestSpecialAmount);
}

void Account::OnDisabled() {
    EventManager::OnMovementControlSetup.Remove(this, &Account::EventManager_OnMovementControlSetup);
    EventManager::OnMovementSetupChanged.Remove(this, &Account::EventManager_OnMovementSetupChanged);
    EventManager::OnRequestRotateControlSetup.Remove(this, &Account::EventManager_OnRequestRotateControlSetup);
    EventManager::OnRotateControlSetupChanged.Remove(this, &Account::EventManager_OnRotateControlSetupChanged);
    EventManager::OnPickup.Remove(this, &Account::EventManager_OnPickup);
    EventManager::OnSpecialClick.Remove(this, &Account::EventManager_OnSpecialClick);
    EventManager::OnRequestSpecialAmount.Remove(this, &Account::EventManager_OnRequestSpecialAmount);
}

void Account::SetHardCurrency(int value) {
    // The capped value also goes back into the parameter, so the field and the store get the same
    // number: 1,200,000,000 becomes 999,999,999 in both. Only the upper bound is applied here;
    // PurchaseItem holds the lower one before it calls.
    hardCurrency = value = std::min(value, MostOfAnything);
    SecurePlayerPrefs::SetInt("HardCurrency", value);
    OnChanged.Raise();
}

void Account::SetSoftCurrency(int value) {
    softCurrency = value = std::min(value, MostOfAnything);
    SecurePlayerPrefs::SetInt("SoftCurrency", value);
    OnChanged.Raise();
}

// Covers callers that come before OnWake. Only the control settings' getters and Save use it;
// getters such as HardCurrency return the bare field, which holds its initial value until Load has
// run.
void Account::EnsureLoaded() {
    if (!loaded)
        Load();
}

ControlType Account::RotateControls() {
    EnsureLoaded();
    return rotateControls;
}

void Account::SetRotateControls(ControlType value) {
    rotateControls = value;
    Plain().SetInt("RotateControls", static_cast<int>(value));
    OnChanged.Raise();
}

bool Account::AutoAim() {
    EnsureLoaded();
    return autoAim;
}

void Account::SetAutoAim(bool value) {
    autoAim = value;
    Plain().SetInt("AutoAim", value ? 1 : 0);
    OnChanged.Raise();
}

float Account::RotateSensitivity() {
    EnsureLoaded();
    return rotateSensitivity;
}

void Account::SetRotateSensitivity(float value) {
    rotateSensitivity = value;
    LogInfo("Sensitivity saved: {}", value);
    Plain().SetFloat("RotateSensitivity", value);
    OnChanged.Raise();
}

ThrottleType Account::MovementControls() {
    EnsureLoaded();
    return movementControls;
}

void Account::SetMovementControls(ThrottleType value) {
    movementControls = value;
    Plain().SetInt("MovementControls", static_cast<int>(value));
    OnChanged.Raise();
}

// Changes memory only; the choice reaches the store through SaveShipIndex or Save.
void Account::SetCurrentShipIndex(int value) {
    currentShipIndex = value;
    OnChanged.Raise();
}

// Stored at once but without raising OnChanged. Save does not write the faction, so this is the
// one place that does.
void Account::SetCurrentFactionIndex(int value) {
    currentFactionIndex = value;
    Plain().SetInt("CurrentFactionIndex", value);
}

void Account::SetCurrentCommandorIndex(int value) {
    // Choosing the same commander again neither writes nor wakes the listeners.
    if (value == currentCommandorIndex)
        return;
    currentCommandorIndex = value;
    SecurePlayerPrefs::SetInt("CurrentCommandorIndex", value);
    OnChanged.Raise();
}

// Read from the store on each call, with no field behind it, so Load and Save do not touch it. A
// missing key counts as yes.
bool Account::CanShowAd() const {
    return SecurePlayerPrefs::GetInt("CanShowAd", 1) == 1;
}

void Account::SetCanShowAd(bool value) {
    SecurePlayerPrefs::SetInt("CanShowAd", value ? 1 : 0);
}

// A result of true means the money is already taken and stored; handing over the item is the
// caller's part. On false the balance is untouched and the player has been pointed to the shop or
// shown the message, if there is a menu manager.
bool Account::PurchaseItem(int value, CurrencyType currencyType) {
    const int balance = currencyType == CurrencyType::HardCurrency ? hardCurrency : softCurrency;
    // A price equal to the balance passes: 300 - 300 is 0. With 500 in hand a price of 600 gives
    // -100 and is refused.
    if (balance - value < 0) {
        LogInfo("无法购买");
        if (currencyType == CurrencyType::SoftCurrency)
            ShowShortOfCash();
        else
            OpenShop();
        return false;
    }
    if (currencyType == CurrencyType::HardCurrency)
        SetHardCurrency(std::max(balance - value, 0));
    else
        SetSoftCurrency(std::max(balance - value, 0));
    return true;
}

// Without a menu manager the purchase is still refused, with only a warning in the log.
void Account::ShowShortOfCash() {
    const Ref<MenuManager> menus = MenuManager::Instance();
    if (!menus)
        return LogWarning("{}: there is no menu manager to say that cash is short", LogName());
    if (IsEnglish())
        menus->MessageBox("You don't have enough Cash for this purchase.", "Insufficient Funds", MessageType::Okay);
    else
        menus->MessageBox("金币不足,无法购买", "存款不足", MessageType::Okay);
}

void Account::OpenShop() {
    const Ref<MenuManager> menus = MenuManager::Instance();
    if (!menus)
        return LogWarning("{}: there is no menu manager to open the shop", LogName());
    MenuInfo* shop = menus->OpenMenu(ShopMenu, false, true);
    if (!shop || !shop->MenuRect)
        return;
    // The shop's layout may have no switch menu, and then it opens as it is. Otherwise entry 0 is
    // chosen on every opening, whatever was selected before.
    if (const Ref<UISwitchMenu> pages = shop->MenuRect->GetOwner().Find<UISwitchMenu>())
        pages->SetSelection(0);
}

void Account::UnlockCommandor(int index) {
    // Unlocking an owned commander adds no second entry, though the event and the save still
    // follow. While ignoreSave is set the unlock stays in memory until a later Save goes through.
    if (!ContainsCommandor(index))
        unlockedCommandors.push_back(index);
    OnChanged.Raise();
    Save();
}

bool Account::ContainsCommandor(int index) const {
    return std::ranges::find(unlockedCommandors, index) != unlockedCommandors.end();
}

void Account::Load() {
    // Set before anything is read, because the setters below raise OnChanged. A listener that then
    // calls RotateControls would otherwise enter Load again through EnsureLoaded, without end.
    loaded = true;
    // Going through the setter writes the checked value back, so a number that names no member is
    // replaced in the store as well.
    SetRotateControls(SavedEnum<ControlType>("RotateControls", DefaultControl));
    SetAutoAim(Plain().GetInt("AutoAim", 1) == 1);
    SetRotateSensitivity(Plain().GetFloat("RotateSensitivity"));
    SetMovementControls(SavedEnum<ThrottleType>("MovementControls", DefaultControl));

    // From here on the fields are assigned directly, which neither writes back nor raises
    // OnChanged.
    hardCurrency = SavedAmount("HardCurrency");
    softCurrency = SavedAmount("SoftCurrency");
    const Database& database = Database::Instance();
    currentShipIndex = SavedIndex("CurrentShipIndex", database.Tanks.size());
    currentCommandorIndex = SavedIndex("CurrentCommandorIndex", database.Commanders.size());

    const std::string commanders = SecurePlayerPrefs::GetString("UnlockedCommandors", "");
    // Text that cannot be read as a list leaves no commander unlocked instead of stopping the
    // load.
    unlockedCommandors =
        SerializeToString::XmlDeserializeFromString<std::vector<int>>(commanders).value_or(std::vector<int>{});

    currentFactionIndex = Plain().GetInt("CurrentFactionIndex", 0);
    currentFlag = SecurePlayerPrefs::GetString("CurrentFlag", "Default");
    // The member's name is the storage key, so renaming a member of SpecialType loses the stock
    // saved under the old name. A new member starts at 0.
    for (const EnumMember& special : EnumMembers<SpecialType>())
        SpecialPowerAmounts[static_cast<SpecialType>(special.value)] = SavedAmount(special.name);
}

void Account::Save() {
    // Holds back this full save only; the setters, SaveSpecials and SaveShipIndex still write.
    if (ignoreSave)
        return;
    // Without this, a save before the first load would put the initial values, such as zero money,
    // over what the player has.
    EnsureLoaded();
    Plain().SetInt("RotateControls", static_cast<int>(rotateControls));
    Plain().SetInt("AutoAim", autoAim ? 1 : 0);
    Plain().SetFloat("RotateSensitivity", rotateSensitivity);
    Plain().SetInt("MovementControls", static_cast<int>(movementControls));

    SecurePlayerPrefs::SetInt("HardCurrency", hardCurrency);
    SecurePlayerPrefs::SetInt("SoftCurrency", softCurrency);
    SecurePlayerPrefs::SetInt("CurrentShipIndex", currentShipIndex);
    SecurePlayerPrefs::SetInt("CurrentCommandorIndex", currentCommandorIndex);
    SecurePlayerPrefs::SetString("UnlockedCommandors", SerializeToString::XmlSerializeToString(unlockedCommandors));
    SecurePlayerPrefs::SetString("CurrentFlag", currentFlag);
    SaveSpecials();
    // Comes last, after every value above has been set.
    EncryptedPrefs::Save();
}

// Must run after Load: a type missing from the map is created with 0, and that 0 would be written
// over the saved stock.
void Account::SaveSpecials() {
    for (const EnumMember& special : EnumMembers<SpecialType>())
        SecurePlayerPrefs::SetInt(special.name, SpecialPowerAmounts[static_cast<SpecialType>(special.value)]);
}

void Account::SaveShipIndex() {
    SecurePlayerPrefs::SetInt("CurrentShipIndex", currentShipIndex);
}

// The event returns nothing, so the asker passes a callback and gets the setting as a plain
// number, the same one that is saved.
void Account::EventManager_OnMovementControlSetup(const Callback<void(int)>& answer) {
    answer(static_cast<int>(MovementControls()));
}

void Account::EventManager_OnMovementSetupChanged(int controls) {
    const int count = static_cast<int>(EnumMembers<ThrottleType>().size());
    // The field is set directly, so Save does the storing and OnChanged is not raised. The
    // rotation handler below goes through its setter and does both.
    movementControls = static_cast<ThrottleType>(controls >= 0 && controls < count ? controls : DefaultControl);
    Save();
}

void Account::EventManager_OnRequestRotateControlSetup(const Callback<void(int)>& answer) {
    answer(static_cast<int>(RotateControls()));
}

void Account::EventManager_OnRotateControlSetupChanged(int controls) {
    const int count = static_cast<int>(EnumMembers<ControlType>().size());
    SetRotateControls(static_cast<ControlType>(controls >= 0 && controls < count ? controls : DefaultControl));
    Save();
}

// Fractions are cut off, so a pickup of 12.9 adds 12. Pickups other than gold and cash are ignored
// here.
void Account::EventManager_OnPickup(PickupType type, float amount) {
    if (type == PickupType::Gold)
        SetHardCurrency(hardCurrency + static_cast<int>(amount));
    else if (type == PickupType::Cash)
        SetSoftCurrency(softCurrency + static_cast<int>(amount));
}

void Account::EventManager_OnSpecialClick(SpecialType type, int amount) {
    const auto& tanks = Database::Instance().Tanks;
    // The size is compared first because the list may be empty or shorter than the index. A
    // negative index turns into a huge unsigned number and fails the same test.
    const bool crocodile = static_cast<size_t>(currentShipIndex) < tanks.size() &&
                           tanks[static_cast<size_t>(currentShipIndex)].ID == "UK_Crocodile";
    // This vehicle's flamethrower costs no stock: the use is announced even when none is left, and
    // the count stays as it was.
    if (type == SpecialType::Flamethrower && crocodile) {
        EventManager::SpecialUsed(type, amount);
        return;
    }
    // A reference into the map, so lowering it changes the account. A type not yet in the map
    // appears with 0 and is refused below.
    int& stock = SpecialPowerAmounts[type];
    if (amount > 0 && stock > 0) {
        // With 2 left and an amount of 3 the stock stops at 0, while the event still reports 3.
        // The stock is lowered before the events, so a listener that asks for it gets the new
        // count. Storing it waits for Save or SaveSpecials.
        stock = std::max(stock - amount, 0);
        EventManager::SpecialUsed(type, amount);
        OnChanged.Raise();
    }
}

// Answers once for each member of SpecialType, including those with a stock of 0.
void Account::EventManager_OnRequestSpecialAmount(const Callback<void(SpecialType, int)>& answer) {
    for (const EnumMember& special : EnumMembers<SpecialType>()) {
        const auto type = static_cast<SpecialType>(special.value);
        answer(type, SpecialPowerAmounts[type]);
    }
}
