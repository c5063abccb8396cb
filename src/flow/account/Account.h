#pragma once

#include "core/base/Singleton.h"
#include "core/types/GameEnums.h"

/// The player's account: gold and cash, the control settings, the chosen vehicle, faction, commander and flag, the
/// commanders owned and the stock of special powers. It loads all of it when it wakes, and says through OnChanged
/// whenever something changed. PurchaseItem is the one way to spend money.
class Account : public Taldorin::Singleton<Account> {
public:
    engine::Event<> OnChanged;
    std::map<SpecialType, int> SpecialPowerAmounts;
    std::string ShopMenu;

    static void Describe(engine::TypeBuilder<Account>& type);

    int HardCurrency() const { return hardCurrency; }
    void SetHardCurrency(int value);
    int SoftCurrency() const { return softCurrency; }
    void SetSoftCurrency(int value);

    ControlType RotateControls();
    void SetRotateControls(ControlType value);
    bool AutoAim();
    void SetAutoAim(bool value);
    float RotateSensitivity();
    void SetRotateSensitivity(float value);
    ThrottleType MovementControls();
    void SetMovementControls(ThrottleType value);

    int CurrentShipIndex() const { return currentShipIndex; }
    void SetCurrentShipIndex(int value);
    int CurrentFactionIndex() const { return currentFactionIndex; }
    void SetCurrentFactionIndex(int value);
    int CurrentCommandorIndex() const { return currentCommandorIndex; }
    void SetCurrentCommandorIndex(int value);
    const std::string& CurrentFlag() const { return currentFlag; }
    void SetCurrentFlag(const std::string& value) { currentFlag = value; }
    bool CanShowAd() const;
    void SetCanShowAd(bool value);
    bool IgnoreSave() const { return ignoreSave; }
    void SetIgnoreSave(bool value) { ignoreSave = value; }

    /// Pays from the currency, or tells the player how to get more: the shop for gold, a message for cash.
    virtual bool PurchaseItem(int value, CurrencyType currencyType);

    void UnlockCommandor(int index);
    bool ContainsCommandor(int index) const;
    const std::vector<int>& UnlockedCommandors() const { return unlockedCommandors; }

    void Save();
    void Load();
    void SaveSpecials();
    void SaveShipIndex();
    void AccountChanged() { OnChanged.Raise(); }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EnsureLoaded();
    void ShowShortOfCash();
    void OpenShop();

    void EventManager_OnMovementControlSetup(const engine::Callback<void(int)>& answer);
    void EventManager_OnMovementSetupChanged(int controls);
    void EventManager_OnRequestRotateControlSetup(const engine::Callback<void(int)>& answer);
    void EventManager_OnRotateControlSetupChanged(int controls);
    void EventManager_OnPickup(PickupType type, float amount);
    void EventManager_OnSpecialClick(SpecialType type, int amount);
    void EventManager_OnRequestSpecialAmount(const engine::Callback<void(SpecialType, int)>& answer);

    int hardCurrency = 0;
    int softCurrency = 0;
    ControlType rotateControls = ControlType::Touch;
    bool autoAim = true;
    float rotateSensitivity = 0.5f;
    ThrottleType movementControls = ThrottleType::Joystick;
    int currentShipIndex = 0;
    int currentFactionIndex = 0;
    int currentCommandorIndex = 0;
    std::vector<int> unlockedCommandors;
    std::string currentFlag;
    bool ignoreSave = false;
    bool loaded = false;
};
