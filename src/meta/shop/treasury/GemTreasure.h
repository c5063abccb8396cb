#pragma once

#include "meta/shop/treasury/TreasureItem.h"

namespace Taldorin::MiniGames::Treasury {

/// Gems: one for every 500 of the gold share that it takes, counting a part as a whole one.
class GemTreasure : public TreasureItem {
public:
    static constexpr int GoldPerGem = 500;

    engine::Ref<engine::Sprite> _icon;
    int _amount = 0;
    engine::Vec4 _cardHDRIColor{3.85f, 2.24f, 1, 3.48f};
    engine::Ref<engine::SceneObject> _cardTemplate;

    static void Describe(engine::TypeBuilder<GemTreasure>& type);

    std::string Name() const override;
    std::string ItemName() const override { return Name(); }
    engine::Ref<engine::Sprite> Icon() const override { return _icon; }
    int Amount() const override { return _amount; }
    engine::Vec4 CardHDRIColor() const override { return _cardHDRIColor; }
    engine::Ref<engine::SceneObject> CardTemplate() const override { return _cardTemplate; }
    /// Gems are paid out as gold.
    void GetTreasury() override;
    int AssignValue(int gold) override;
    bool Duplicate(const TreasureItem& other) override;
};

}
