#pragma once

#include "meta/rewards/wheel/DailySpin.h"

namespace Taldorin::IAP::Products {
class IAPProduct;
}

/// The premium prize wheel: the free wheel's sectors and draw on a count of its own, filled by spin packs from the
/// shop. Only the pack that was asked for adds its spins, and a prize that waits to be granted is granted even when
/// the screen goes first.
class PaidSpin : public Taldorin::SpinTheWheel::DailySpin {
public:
    static constexpr const char* SpinCountKey = "SpinTheWheel_IAPSpins";
    static constexpr float ChestDelay = 1.5f;
    static constexpr const char* ChestName = "Treasure Chest";
    /// The same name in the player's language.
    static constexpr const char* ChestTerm = "Daily Spins/Treasure Chest";

    static void Describe(engine::TypeBuilder<PaidSpin>& type);

    void Save(bool doSaveSpin) override;
    void Load(bool doLoadSpin) override;
    void SaveSpin() override;
    void LoadSpin() override;
    void SpinWheel() override;
    void OnSpinWheelComplete() override;

    /// Buys a pack of 1, 3 or 5 spins; any other amount does nothing.
    void BuySpins(int amount);
    void Purchase(const std::string& productId);
    void OnPurchase(engine::Ref<Taldorin::IAP::Products::IAPProduct> product);
    void OnPurchaseFailed(std::string reason);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StopListening();
};
