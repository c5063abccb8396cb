#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"
#include "meta/rewards/calendar/GeneratedRewardSaveData.h"

#include <functional>

namespace engine {
class Sprite;
class Random;
}

namespace Taldorin::DailyReward {

/// A kind of reward that a calendar card can hold: it draws a card's amount and grants it when claimed.
class RewardBase : public engine::Asset {
public:
    std::string _id;

    static void Describe(engine::TypeBuilder<RewardBase>& type);

    virtual const std::string& id() const { return _id; }
    virtual float ImageScale() const { return 1; }
    virtual engine::Ref<engine::Sprite> Icon() const { return {}; }
    virtual std::string Name() const { return {}; }
    virtual bool CanGenerateRewards() const = 0;
    virtual GeneratedRewardSaveData GenerateRewards(engine::Random& random) const = 0;

    /// Grants the card's reward, flying from `uiWorldPosition`; `callback` runs once the grant has been shown.
    virtual void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                             std::function<void()> callback) const = 0;
    virtual std::string GetItemAmount(const GeneratedRewardSaveData& record) const;
    virtual engine::Ref<engine::Sprite> GetIcon(const GeneratedRewardSaveData& record) const;
    virtual std::string GetName(const GeneratedRewardSaveData& record) const;
};

}
