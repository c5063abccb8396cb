#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "meta/shop/treasury/IRarity.h"
#include "meta/shop/treasury/TreasureChest.h"

namespace Taldorin::MiniGames::Treasury {

/// A kind of reward that a chest can hold, which can take a share of a sum of gold.
class TreasureItem : public engine::Asset, public IRarity {
public:
    int _rarity = 10;
    int _weight = 25;
    float _cap = 1;
    engine::Color _color{1, 1, 1, 1};

    static void Describe(engine::TypeBuilder<TreasureItem>& type);

    /// A copy of every described field; none for an item that content did not make.
    virtual std::unique_ptr<TreasureItem> Clone() const;
    int Weight() const override { return _weight; }
    virtual float Cap() const { return _cap; }
    virtual std::string Name() const { return {}; }
    virtual engine::Ref<engine::Sprite> Icon() const { return nullptr; }
    virtual int Amount() const { return 0; }
    virtual std::string AmountText() const { return {}; }
    virtual engine::Color Color() const { return _color; }
    virtual engine::Vec4 CardHDRIColor() const { return engine::Vec4(1); }
    virtual engine::Ref<engine::SceneObject> CardTemplate() const { return nullptr; }
    /// Grants the reward.
    virtual void GetTreasury() {}
    /// Takes what it holds from the gold offered, and gives the gold taken.
    virtual int AssignValue(int /*gold*/) { return 0; }
    virtual void DebugContent() const {}
    virtual void SetDataBasedOnChest(const TreasureChest& /*chest*/) {}
    /// Adds another of its kind to itself; true when the other may go.
    virtual bool Duplicate(const TreasureItem& /*other*/) { return true; }
    /// A fixed share of the gold, or -1.
    virtual int GetFixedValue() const { return -1; }

    int Rarity() const override { return _rarity; }
    virtual std::string ItemName() const { return {}; }
    bool IsRandomItem() const override { return true; }
};

/// What a chest's owner gets: the chest, and its rewards.
struct TreasureReward {
    TreasureInfoSaveData TreasureInfo;
    std::vector<engine::Ref<TreasureItem>> Rewards;

    TreasureReward() = default;
    TreasureReward(TreasureInfoSaveData info, std::vector<engine::Ref<TreasureItem>> rewards)
        : TreasureInfo(std::move(info)), Rewards(std::move(rewards)) {}
};

}
