/*
 * Compares the device's date with the last confirmed one and asks a server when whole days seem to
 * have passed. OnWake loads that date and hooks up the timer, the first frame makes a check, and
 * OnFrame steps the timer, publishes the running time and polls the utility for its answer.
 * Elapsed minutes, or a forced check while enabled, lead back to CheckDifference. Results leave
 * through UpdateTime, which also resets the running clock on success.
 */
#include "meta/time/ServerTimeTool.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "meta/time/TimeEvents.h"

using namespace engine;

namespace Taldorin::TimeTools {

namespace {

Date DeviceUtcNow() {
    return Date::UtcNow(World::Current().GetClock().Wall());
}

int WholeDays(Span span) {
    return span.Days();
}

}

void ServerTimeTool::TimeFrame::Describe(TypeBuilder<TimeFrame>& type) {
    type.Field("FrameType", &TimeFrame::FrameType).Field("Amount", &TimeFrame::Amount);
}

void ServerTimeTool::TimeFrame::Validate() {
    // An amount of 5 minutes becomes 10, and 0 hours becomes 1.
    if (FrameType == Type::Minutes && Amount <= MinutesMinimum)
        Amount = MinutesMinimum;
    if (FrameType == Type::Hours && Amount <= HoursMinimum)
        Amount = HoursMinimum;
}

void ServerTimeTool::Describe(TypeBuilder<ServerTimeTool>& type) {
    type.Field("recheckFrame", &ServerTimeTool::recheckFrame);
    type.Method("CheckDifference", &ServerTimeTool::CheckDifference);
}

ServerTimeTool::ServerTimeTool() = default;
ServerTimeTool::~ServerTimeTool() = default;

void ServerTimeTool::OnWake() {
    Singleton::OnWake();
    utility = std::make_unique<ServerTimeUtility>(Services::Impl::ServerTimeSettings::Of(GetWorld()));
    Load();
    if (recheckFrame)
        recheckFrame->Validate();
    timer.OnMinutesPassed.Add(this, &ServerTimeTool::MinutesPassed);
    timer.OnHourPassed.Add(this, &ServerTimeTool::HourPassed);
    timer.OnSecondsPassed.Add(this, &ServerTimeTool::SecondsPassed);
    timer.SetEnabled(true);
}

void ServerTimeTool::OnEnabled() {
    TimeEvents::OnForceTimeCheck.Add(this, &ServerTimeTool::CheckDifference);
}

void ServerTimeTool::OnDisabled() {
    TimeEvents::OnForceTimeCheck.Remove(this, &ServerTimeTool::CheckDifference);
}

void ServerTimeTool::OnFirstFrame() {
    CheckDifference();
}

void ServerTimeTool::OnDestroyed() {
    timer.OnMinutesPassed.RemoveAllOf(this);
    timer.OnHourPassed.RemoveAllOf(this);
    timer.OnSecondsPassed.RemoveAllOf(this);
}

void ServerTimeTool::OnFrame() {
    const float delta = GetClock().Delta(TimeBase::Real);
    timer.UpdateTimer(delta);
    timeCounter += delta;
    // The sum starts from the fixed base each frame, so rounding errors of single steps do not
    // pile up in the date.
    publishedTime = serverTime + Span::FromSeconds(timeCounter);
    TimeEvents::CurrentUTCTime = publishedTime;
    if (utility)
        utility->Update();
}

void ServerTimeTool::CheckDifference() {
    const Date now = GetLocalTime();
    const int deviceDays = WholeDays(now - localTime);
    if (localTime == Date()) {
        // First run, or a saved date that could not be read: now becomes the date that later
        // checks measure from.
        UpdateTime(0, now, true);
        localTime = now;
        Save();
    } else if (deviceDays <= 0) {
        // Less than a whole day, or a clock set back, is reported as 0 days without a query, and
        // localTime keeps its value.
        UpdateTime(0, now, true);
    } else if (!utility->IsBusy()) {
        Ref<ServerTimeTool> self = this;
        utility->GetServerTime([self, now, deviceDays](const ServerTimeResult& result) {
            if (self)
                self->OnServerAnswer(result, now, deviceDays);
        });
    }
    minutesSinceRecheck = 0;
}

void ServerTimeTool::OnServerAnswer(const ServerTimeResult& result, Date now, int deviceDays) {
    tampered = result.TamperedWithTime;
    const int serverDays = WholeDays(result.ServerTime - localTime);
    if (result.ServerTime == Date()) {
        UpdateTime(serverDays, now, false);
    } else if (serverDays <= 0) {
        UpdateTime(serverDays, now, true);
    } else if (serverDays == deviceDays) {
        // With 3 days on both clocks, the days are reported, the utility's flag is cleared and
        // localTime moves forward. With 3 on the device and 1 on the server, the else branch
        // reports nothing and leaves localTime, so the next check measures from the same date.
        UpdateTime(serverDays, now, true);
        tampered = false;
        localTime = now;
        Save();
    } else {
        tampered = true;
    }
}

void ServerTimeTool::UpdateTime(int days, Date timeChecked, bool success) {
    if (success) {
        // Base and count change together; an old count on a new base would push the published time
        // ahead.
        serverTime = timeChecked;
        timeCounter = 0;
        TimeEvents::CurrentUTCTime = timeChecked;
    }
    TimeEvents::UpdateTime(days, timeChecked, success);
}

Date ServerTimeTool::GetLocalTime() const {
    return DeviceUtcNow();
}

void ServerTimeTool::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(LocalTimeSaveKey, "");
    // Must use the same order as Save, or day and month would swap.
    localTime = Date::Parse(saved, Date::Order::MonthFirst).value_or(Date());
}

void ServerTimeTool::Save() const {
    SecurePlayerPrefs::SetString(LocalTimeSaveKey, localTime.ToText(Date::Order::MonthFirst));
}

void ServerTimeTool::MinutesPassed(int minutes) {
    TimeEvents::MinutePassed(minutes);
    ++minutesSinceRecheck;
    CheckForRecheck();
}

void ServerTimeTool::HourPassed(int hours) {
    TimeEvents::HourPassed(hours);
}

void ServerTimeTool::SecondsPassed(int seconds) {
    TimeEvents::SecondPassed(seconds);
}

void ServerTimeTool::CheckForRecheck() {
    if (!recheckFrame)
        return;
    // Hours are counted by whole division: for an amount of 2, 119 / 60 = 1 is not due and 120 /
    // 60 = 2 is.
    const bool due = recheckFrame->FrameType == TimeFrame::Type::Minutes
                         ? minutesSinceRecheck >= recheckFrame->Amount
                         : minutesSinceRecheck / MinutesInHour >= recheckFrame->Amount;
    if (due)
        CheckDifference();
}

}
