#pragma once

#include "meta/shop/treasury/AmountTreasure.h"

namespace Taldorin::MiniGames::Treasury {

/// Gold, as much as the share of gold that it takes.
class GoldTreasure : public AmountTreasure {
public:
    static void Describe(engine::TypeBuilder<GoldTreasure>& type);

    std::string Name() const override;
    void GetTreasury() override;
    int AssignValue(int gold) override;
    void DebugContent() const override;
};

}
