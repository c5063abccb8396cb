#pragma once

#include "meta/shop/ui/IAPButtonCurrentSpecialOffer.h"

namespace Taldorin::IAP::SpecialOffers::UI {

/// The button of a running offer drawn at random, another one than last time when there is a choice.
class IAPButtonRandomSpecialOffer : public IAPButtonCurrentSpecialOffer {
public:
    int lastOffer = 0;

    static void Describe(engine::TypeBuilder<IAPButtonRandomSpecialOffer>& type);

    void SetSpecialOffer() override;

protected:
    void OnWake() override;
    void OnDisabled() override;
};

}
