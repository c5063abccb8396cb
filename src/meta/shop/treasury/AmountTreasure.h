#pragma once

#include "meta/shop/treasury/TreasureItem.h"

namespace Taldorin::MiniGames::Treasury {

/// A reward of so many of something, shown on its own card; rewards of one kind add up.
class AmountTreasure : public TreasureItem {
public:
    engine::Ref<engine::Sprite> _icon;
    int _amount = 0;
    engine::Vec4 _cardHDRIColor{3.85f, 2.24f, 1, 3.48f};
    engine::Ref<engine::SceneObject> _cardTemplate;

    static void Describe(engine::TypeBuilder<AmountTreasure>& type);

    std::string ItemName() const override { return Name(); }
    engine::Ref<engine::Sprite> Icon() const override { return _icon; }
    int Amount() const override { return _amount; }
    engine::Vec4 CardHDRIColor() const override { return _cardHDRIColor; }
    engine::Ref<engine::SceneObject> CardTemplate() const override { return _cardTemplate; }
    bool Duplicate(const TreasureItem& other) override;
};

}
