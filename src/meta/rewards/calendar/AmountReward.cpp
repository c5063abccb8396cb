/*
 * Draws the amount for a calendar card, weighs it for ordering and delays a claim's callback;
 * generating a record grants nothing by itself.
 */
#include "meta/rewards/calendar/AmountReward.h"

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/text/Terms.h"
#include "meta/rewards/feedback/FeedBackManager.h"

using namespace engine;

namespace Taldorin::DailyReward {

void AmountReward::Describe(TypeBuilder<AmountReward>& type) {
    type.Base<RewardBase>();
    type.Field("_name", &AmountReward::_name);
    type.Field("_icon", &AmountReward::_icon);
    type.Field("AmountMinMax", &AmountReward::AmountMinMax);
    type.Field("RewardPriority", &AmountReward::RewardPriority);
}

std::string AmountReward::Name() const {
    return Translate(_name);
}

GeneratedRewardSaveData AmountReward::GenerateRewards(Random& random) const {
    GeneratedRewardSaveData record;
    record.id = id();
    // Equal or reversed bounds skip the draw and give Min, so a fixed amount needs only Min and
    // Max set alike.
    record.ItemAmount =
        AmountMinMax.Max > AmountMinMax.Min ? random.Range(AmountMinMax.Min, AmountMinMax.Max) : AmountMinMax.Min;
    // The amount scales the weight: 50 items at weight 2 give 100.
    record.RewardPriority = static_cast<float>(record.ItemAmount) * static_cast<float>(RewardPriority);
    record.State = RewardState::Locked;
    return record;
}

void AmountReward::CallBackLater(std::function<void()> callback) {
    if (!callback)
        return;
    // The delay runs on the fly-in manager; without one the callback runs at once, so the claim
    // still completes.
    const Ref<FeedBackManager> host = FeedBackManager::Instance();
    if (!host) {
        callback();
        return;
    }
    Tweens::CallAfter(*host, ClaimDelay, std::move(callback)).InRealTime();
}

}
