/*
 * Draws the contents of reward cards and pays them out on a claim. GenerateRewards turns a kind's
 * ranges into a locked record with fixed amounts, so a later claim pays what was drawn and makes
 * no new roll. In the kinds that can be paid, ClaimReward first gives the item in its own way,
 * then hands over to FinishClaim for the bonus gold and the delayed callback. The kinds get the
 * record as const and do not mark it collected; GemMineRewardsData does that.
 */
#include "meta/gem_mine/GemMineRewardBase.h"

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "meta/rewards/calendar/CalendarFlyIn.h"
#include "meta/rewards/feedback/FeedBackManager.h"
#include "meta/rewards/vehicles/RewardVehicle.h"

#include <stdexcept>

using namespace engine;

namespace Taldorin::GemMine {

namespace {

/// Upper bound excluded; the lower bound when the range is empty.
int Draw(Random& random, const Tools::MinMaxInt& range) {
    // A range of 5 to 10 gives 5 to 9. A range of 5 to 5 gives 5 and a reversed 10 to 5 gives 10,
    // neither of them touching the generator.
    return range.Max > range.Min ? random.Range(range.Min, range.Max) : range.Min;
}

/// Runs the call after the delay on real time, on the fly-in's object so that it outlives the screen; at once
/// without one.
void Later(float seconds, std::function<void()> call) {
    // Calling an empty std::function throws, so a claim made without a callback ends here.
    if (!call)
        return;
    const Ref<FeedBackManager> host = FeedBackManager::Instance();
    if (!host) {
        call();
        return;
    }
    Tweens::CallAfter(*host, seconds, std::move(call)).InRealTime();
}

}

void GemMineRewardBase::Describe(TypeBuilder<GemMineRewardBase>& type) {
    type.Field("id", &GemMineRewardBase::_id);
    type.Field("Icon", &GemMineRewardBase::_icon);
    type.Field("Name", &GemMineRewardBase::_name);
    type.Field("AmountMinMax", &GemMineRewardBase::AmountMinMax);
    type.Field("GoldMinMax", &GemMineRewardBase::GoldMinMax);
}

std::string GemMineRewardBase::Name() const {
    return Translate(_name);
}

GeneratedRewardSaveData GemMineRewardBase::GenerateRewards(Random& random) const {
    GeneratedRewardSaveData record;
    record.id = id();
    record.ItemAmount = Draw(random, AmountMinMax);
    record.GoldAmount = Draw(random, GoldMinMax);
    // One item weighs as much as 100 gold: 3 items with 50 gold make 350, which ranks above 1 item
    // with 200 gold at 300. GemMineRewardsData orders its random cards by this value.
    record.RewardPriority = static_cast<float>(record.GoldAmount) + static_cast<float>(record.ItemAmount) * 100;
    record.State = RewardState::Locked;
    return record;
}

std::string GemMineRewardBase::GetItemAmount(const GeneratedRewardSaveData& record) const {
    return std::to_string(record.ItemAmount);
}

Ref<Sprite> GemMineRewardBase::GetIcon(const GeneratedRewardSaveData& /*record*/) const {
    return Icon();
}

std::string GemMineRewardBase::GetName(const GeneratedRewardSaveData& /*record*/) const {
    return Name();
}

void GemMineRewardBase::ClaimGoldReward(const GeneratedRewardSaveData& record, Vec3 uiWorldPosition) const {
    DailyReward::CalendarFlyIn::Fly(FeedBackInfo::FeedBackType::Gold, record.GoldAmount, uiWorldPosition);
}

void GemMineRewardBase::FinishClaim(const GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                    std::function<void()> callback) const {
    // The bonus is sent on its way at once, behind the item, so that closing the game during the pause between
    // the two cannot lose it; the fly-in credits whatever is still in the air when it ends.
    ClaimGoldReward(record, uiWorldPosition);
    // With ClaimStepDelay at 0.2 the wait is 0.4 real seconds. Without a FeedBackManager the
    // callback has already run when this function returns.
    Later(2 * ClaimStepDelay, std::move(callback));
}

void GemMineGemReward::Describe(TypeBuilder<GemMineGemReward>& type) {
    type.Base<GemMineRewardBase>();
}

void GemMineGemReward::ClaimReward(const GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                   std::function<void()> callback) const {
    // The item and the bonus go out as two separate flights: a record with 50 items and 20 bonus
    // gold sends 50 here and 20 from FinishClaim, 70 in all.
    DailyReward::CalendarFlyIn::Fly(FeedBackInfo::FeedBackType::Gold, record.ItemAmount, uiWorldPosition);
    FinishClaim(record, uiWorldPosition, std::move(callback));
}

void GemMineSpecialPowerReward::Describe(TypeBuilder<GemMineSpecialPowerReward>& type) {
    type.Base<GemMineRewardBase>();
    type.Field("SpecialType", &GemMineSpecialPowerReward::SpecialType);
}

void GemMineSpecialPowerReward::ClaimReward(const GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                            std::function<void()> callback) const {
    Account& account = Account::Instance();
    // Charges do not fly in. They go straight onto the account, which is saved before the bonus
    // gold is sent off, so they do not depend on any flight coming to its end.
    account.SpecialPowerAmounts[SpecialType] += record.ItemAmount;
    account.AccountChanged();
    account.Save();
    FinishClaim(record, uiWorldPosition, std::move(callback));
}

void GemMineIAPReward::Describe(TypeBuilder<GemMineIAPReward>& type) {
    type.Base<GemMineRewardBase>();
    type.Field("ShipId", &GemMineIAPReward::ShipId);
}

void GemMineIAPReward::ClaimReward(const GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                   std::function<void()> callback) const {
    // The drawn ItemAmount plays no part in the grant: whatever the number, the claim gives the
    // vehicle that ShipId names.
    RewardVehicle::Grant(ShipId);
    FinishClaim(record, uiWorldPosition, std::move(callback));
}

void GemMineTreasureChestReward::Describe(TypeBuilder<GemMineTreasureChestReward>& type) {
    type.Base<GemMineRewardBase>();
}

// Throws instead of answering false, so a chest among the fixed rewards would abort the draw of
// the whole set and not just be skipped. GemMineRewardsData::OnLoaded takes chests out of both
// lists, which keeps the draw away from here.
bool GemMineTreasureChestReward::CanGenerateRewards() const {
    throw std::logic_error("a treasure chest is no reward of the gem mine's track yet");
}

// The random pool calls this without asking CanGenerateRewards first, so the refusal has to be
// repeated here.
GeneratedRewardSaveData GemMineTreasureChestReward::GenerateRewards(Random& /*random*/) const {
    throw std::logic_error("a treasure chest is no reward of the gem mine's track yet");
}

void GemMineTreasureChestReward::ClaimReward(const GeneratedRewardSaveData& /*record*/, Vec3 /*uiWorldPosition*/,
                                             std::function<void()> /*callback*/) const {
    throw std::logic_error("a treasure chest is no reward of the gem mine's track yet");
}

}
