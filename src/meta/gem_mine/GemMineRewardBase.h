#pragma once

#include "core/tools/MinMaxInt.h"
#include "core/types/GameEnums.h"
#include "engine/content/Asset.h"
#include "engine/math/Vector.h"
#include "meta/gem_mine/GeneratedRewardSaveData.h"

#include <functional>

namespace engine {
class Random;
class Sprite;
}

namespace Taldorin::GemMine {

/// A kind of reward that a card of the gem mine's track can hold. Each card gives its item and a bonus of gold, the
/// two drawn from the kind's ranges (upper bounds excluded), and both fly in to the top bar when claimed.
class GemMineRewardBase : public engine::Asset {
public:
    /// Half of the real seconds from a claim to its callback.
    static constexpr float ClaimStepDelay = 0.2f;

    std::string _id;
    engine::Ref<engine::Sprite> _icon;

    /// A term.
    std::string _name;
    Tools::MinMaxInt AmountMinMax;
    Tools::MinMaxInt GoldMinMax;

    static void Describe(engine::TypeBuilder<GemMineRewardBase>& type);

    virtual const std::string& id() const { return _id; }
    virtual engine::Ref<engine::Sprite> Icon() const { return _icon; }
    virtual std::string Name() const;
    virtual bool CanGenerateRewards() const = 0;
    virtual GeneratedRewardSaveData GenerateRewards(engine::Random& random) const;

    /// Grants the card's reward, flying from `uiWorldPosition`; `callback` runs once the grant has been shown.
    virtual void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                             std::function<void()> callback) const = 0;
    virtual std::string GetItemAmount(const GeneratedRewardSaveData& record) const;
    virtual engine::Ref<engine::Sprite> GetIcon(const GeneratedRewardSaveData& record) const;
    virtual std::string GetName(const GeneratedRewardSaveData& record) const;

    /// Flies the card's bonus gold in.
    virtual void ClaimGoldReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition) const;

protected:
    /// The common end of a claim: the bonus gold, and the callback after a short wait.
    void FinishClaim(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const;
};

/// Gold: the item is gold too, flown in before the bonus.
class GemMineGemReward : public GemMineRewardBase {
public:
    GemMineGemReward() { _name = "GemMine/Gold"; }

    static void Describe(engine::TypeBuilder<GemMineGemReward>& type);

    bool CanGenerateRewards() const override { return true; }
    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

/// Charges of one special power for battle.
class GemMineSpecialPowerReward : public GemMineRewardBase {
public:
    ::SpecialType SpecialType = ::SpecialType::Repair;

    GemMineSpecialPowerReward() { _name = "GemMine/SpecialPower"; }

    static void Describe(engine::TypeBuilder<GemMineSpecialPowerReward>& type);

    bool CanGenerateRewards() const override { return true; }
    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

/// A vehicle, given fully upgraded and keeping what was fitted to it.
class GemMineIAPReward : public GemMineRewardBase {
public:
    std::string ShipId = "Mech_DLC4";

    GemMineIAPReward() { _name = "GemMine/Gold"; }

    static void Describe(engine::TypeBuilder<GemMineIAPReward>& type);

    bool CanGenerateRewards() const override { return true; }
    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

/// A treasure chest, which the mine never grants: it cannot be drawn, and content must not list it.
class GemMineTreasureChestReward : public GemMineRewardBase {
public:
    static void Describe(engine::TypeBuilder<GemMineTreasureChestReward>& type);

    bool CanGenerateRewards() const override;
    GeneratedRewardSaveData GenerateRewards(engine::Random& random) const override;
    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

}
