/*
 * Applies the rule that turns visits into earned days, with the model holding the state and the
 * service storing it. Init fills the model, decides once whether this visit earns a day, and
 * passes a yes through ShowAvailable and CheckForReward to SetRewarded. The model and the service
 * must be set before Init, while the view may be null. Later time checks refresh the model's "now"
 * and the view.
 */
#include "meta/rewards/login/DailyRewardController.h"

#include "engine/base/Log.h"
#include "meta/rewards/login/IDailyRewardModel.h"
#include "meta/rewards/login/IDailyRewardService.h"
#include "meta/rewards/login/IDailyRewardView.h"
#include "meta/time/TimeEvents.h"

using namespace engine;
using Taldorin::TimeTools::TimeEvents;

namespace Taldorin::GamerServices::DailyReward {

namespace {

/// Calendar days from one local date to another, whatever the hours.
int DaysBetween(Date from, Date to) {
    // Midnights are compared, so 23:50 to 00:10 the next day counts as 1. The half day rounds
    // before the cast truncates: 1.0 becomes 1.5 and then 1, and -1.0 becomes -1.5 and then -1.
    return static_cast<int>((to.Midnight() - from.Midnight()).TotalDays() + (to >= from ? 0.5 : -0.5));
}

}

DailyRewardController::~DailyRewardController() {
    // The event belongs to no controller and would otherwise keep calling this one after its end.
    TimeEvents::OnCheckResult.RemoveAllOf(this);
}

void DailyRewardController::Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) {
    model->SetResetAfterAbscence(resetAfterAbscence);
    model->SetResetAfterMaxDays(resetAfterMaxDays);
    model->SetMaxDays(maxDays);
    Load();
    // The check below compares the loaded last time with "now", so both must be in the model
    // first.
    CheckSecureTime();
    rewardAvailable = CheckRewardResult();
    UpdateView();
    if (rewardAvailable)
        ShowAvailable();
    TimeEvents::OnCheckResult.Add(this, &DailyRewardController::OnTimeCheck);
}

void DailyRewardController::Load() {
    model->SetCurrentDay(service->LoadCurrentDay());
    model->SetLastRewardedTime(service->LoadLastRewardedDay());
}

void DailyRewardController::Save() {
    service->SaveCurrentDay(model->CurrentDay());
    service->SaveLastRewardedDay(model->SecureTime());
    model->SetLastRewardedTime(model->SecureTime());
}

void DailyRewardController::Reset() {
    model->Reset();
    Save();
}

void DailyRewardController::CheckSecureTime() {
    model->SetSecureTime(service->GetSecureTime());
}

bool DailyRewardController::CheckRewardResult() {
    // This test comes first because Reset stores "now" as the last time: without it, the second
    // check of the same visit, in CheckForReward, would find 0 days passed and earn nothing.
    if (model->CurrentDay() == 0)
        return true;
    if (model->CurrentDay() < 0 || model->LastRewardedTime() == Date())
        return false;
    const int days = DaysBetween(model->LastRewardedTime(), model->SecureTime());
    if (days < 0)
        LogInfo("SecureTime DayOfYear is under LastRewardedTime DayOfYear.");
    if (days <= 0)
        return false;
    // A run broken by an absence starts over, and a finished one is kept until the next day so that its last day can
    // still be claimed; either way the day of the visit is the first of the new run.
    if ((model->ResetAfterAbscence() && days > 1) ||
        (model->ResetAfterMaxDays() && model->CurrentDay() >= model->MaxDays()))
        Reset();
    return true;
}

void DailyRewardController::CheckForReward() {
    const bool result = CheckRewardResult();
    onRewardedResult.Raise(result);
    if (result)
        SetRewarded();
}

void DailyRewardController::SetRewarded() {
    // The exchange clears the flag on first use, so repeated time checks cannot count another day.
    if (!std::exchange(once, false))
        return;
    model->SetCurrentDay(model->CurrentDay() + 1);
    onRewarded.Raise(model->CurrentDay());
    // Without the reset after the last day, a full count stays in memory only: with 7 days the
    // saved count remains 6.
    if (model->CurrentDay() < model->MaxDays() || model->ResetAfterMaxDays())
        Save();
}

void DailyRewardController::UpdateView() {
    if (view)
        view->UpdateView();
}

void DailyRewardController::ShowAvailable() {
    CheckForReward();
    if (view)
        view->ShowAvailable();
}

void DailyRewardController::OnTimeCheck(const TimeTools::HourCheckResult& /*result*/) {
    CheckSecureTime();
    UpdateView();
    if (rewardAvailable)
        ShowAvailable();
}

}
