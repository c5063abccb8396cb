#pragma once

#include "meta/shop/treasury/AmountTreasure.h"

namespace Taldorin::MiniGames::Treasury {

/// Gems: one for every 500 of the gold share that it takes, counting a part as a whole one.
class GemTreasure : public AmountTreasure {
public:
    static constexpr int GoldPerGem = 500;

    static void Describe(engine::TypeBuilder<GemTreasure>& type);

    std::string Name() const override;
    /// Gems are paid out as gold.
    void GetTreasury() override;
    int AssignValue(int gold) override;
};

}
