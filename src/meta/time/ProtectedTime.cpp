/*
 * Keeps a UTC clock that is loaded from storage, advanced one second at a time and set again when
 * a time server answers. Load fills the record and starts a first query; after that UpdateTime and
 * a return of focus ask again. Answers reach OnServerTime at once or through AwaitAnswer, and both
 * paths then zero the counter and save. The routines and queries share current, counter and
 * record, so Load has to come before them.
 */
#include "meta/time/ProtectedTime.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"

using namespace engine;

namespace Taldorin::TimeTools {

namespace {

constexpr const char* SaveKey = "ProtectorTimeData";

/// Counted seconds below which a query is not worth making again.
constexpr int SecondsBetweenQueries = 60;

Date DeviceUtcNow() {
    return Date::UtcNow(World::Current().GetClock().Wall());
}

}

void ProtectedTime::TimeProtectorData::Describe(TypeBuilder<TimeProtectorData>& type) {
    type.Field("TotalPlayTime", &TimeProtectorData::TotalPlayTime);
    type.Field("HasServerTime", &TimeProtectorData::HasServerTime);
    type.Field("Time", &TimeProtectorData::Time);
    type.Field("TimeOffset", &TimeProtectorData::TimeOffset);
}

void ProtectedTime::Describe(TypeBuilder<ProtectedTime>& type) {
    type.Field("UpdateTimeDelaySecs", &ProtectedTime::UpdateTimeDelaySecs);
    type.Method("Load", &ProtectedTime::Load);
    type.Method("Save", &ProtectedTime::Save);
}

Date ProtectedTime::GetUTCTime() {
    ProtectedTime& clock = Instance();
    // A caller may come before Ini, so the getters load for themselves; once a record exists, Load
    // returns at once.
    clock.Load();
    return clock.current;
}

bool ProtectedTime::IsTimeValid() {
    ProtectedTime& clock = Instance();
    clock.Load();
    return clock.record->HasServerTime;
}

void ProtectedTime::ForceTimeUpdate() {
    Instance().LoadServerTime(true);
}

std::int64_t ProtectedTime::GetPlayTime() {
    return static_cast<std::int64_t>(World::Current().GetClock().Time());
}

void ProtectedTime::Ini() {
    Load();
    StartRoutine(AddSecond());
    StartRoutine(UpdateTime());
}

void ProtectedTime::Load() {
    if (record)
        return;
    record = SerializeToString::XmlDeserializeFromString<TimeProtectorData>(SecurePlayerPrefs::GetString(SaveKey, ""));
    if (!record) {
        record = TimeProtectorData{.Time = DeviceUtcNow().Ticks()};
        SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(*record));
    }
    // A saved time that no date can have is outside input: the device's clock stands in for it.
    current = Date::FromTicks(record->Time).value_or(DeviceUtcNow());
    // This comes last because an immediate answer makes OnServerTime and Save use the record and
    // current.
    LoadServerTime(true);
}

void ProtectedTime::Save() {
    if (!record)
        return;
    record->Time = current.Ticks();
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(*record));
}

void ProtectedTime::LoadServerTime(bool forceUpdate) {
    // At 60 counted seconds an unforced call still returns; at 61 it asks.
    if (counter <= SecondsBetweenQueries && !forceUpdate)
        return;
    if (!query)
        query.emplace(Services::Impl::ServerTimeSettings::Of(GetWorld()), true);
    if (!query->Start())
        return;
    if (const std::optional<TimeQuery::Answer> answer = query->Take()) {
        OnServerTime(answer->time, answer->succeeded);
        counter = 0;
        Save();
    } else
        StartRoutine(AwaitAnswer());
}

Routine ProtectedTime::AwaitAnswer() {
    while (query->IsRunning())
        co_await NextFrame();
    if (const std::optional<TimeQuery::Answer> answer = query->Take())
        OnServerTime(answer->time, answer->succeeded);
    // A failed attempt resets the count too, so unforced calls are held back after it as well.
    counter = 0;
    Save();
}

void ProtectedTime::OnServerTime(Date time, bool succeeded) {
    if (!succeeded) {
        // With a server time on record, a failure leaves current running on its own count instead
        // of taking the device's clock.
        if (!record->HasServerTime)
            current = DeviceUtcNow();
        UpdateTimeDelaySecs = NoServerTimeDelay;
        return;
    }
    const bool hadServerTime = record->HasServerTime;
    record->HasServerTime = true;
    record->Time = time.Ticks();
    // Set once, at the first answer: device 14:00:05 against server 14:00:00 stores 5 seconds, and
    // later answers are shifted by the same 5.
    if (!hadServerTime)
        record->TimeOffset = (DeviceUtcNow().TimeOfDay() - time.TimeOfDay()).ticks;
    current = time + Span{record->TimeOffset};
    UpdateTimeDelaySecs = ServerTimeDelay;
}

Routine ProtectedTime::AddSecond() {
    while (true) {
        co_await RealSeconds(1);
        current = current + Span::FromSeconds(1);
        ++counter;
    }
}

Routine ProtectedTime::UpdateTime() {
    while (true) {
        // The delay is read anew on each round, so a change made by OnServerTime counts from the
        // next wait: 600 seconds after an answer, 180 after a failure.
        co_await RealSeconds(UpdateTimeDelaySecs);
        LoadServerTime(false);
    }
}

void ProtectedTime::OnFocusChanged(bool focused) {
    if (focused)
        LoadServerTime(false);
    else
        Save();
}

}
