/*
 * Loads, saves and advances the record of earned treasures. Load falls back to a new record
 * whenever the stored text cannot be used, and UpdateTime turns the time since Time into
 * treasures, then refreshes the remaining and normalized time that the getters return. Those two
 * are not described as fields, so UpdateTime has to run before they are read.
 */
#include "meta/gem_mine/GemMineTreasureSaveData.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/base/Log.h"
#include "meta/time/ProtectedTime.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Taldorin::Hub {

void GemMineTreasureSaveData::Describe(TypeBuilder<GemMineTreasureSaveData>& type) {
    type.Field("Time", &GemMineTreasureSaveData::Time);
    type.Field("Amount", &GemMineTreasureSaveData::Amount);
}

GemMineTreasureSaveData GemMineTreasureSaveData::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey, "");
    if (saved.empty())
        return {};
    const std::optional<GemMineTreasureSaveData> record =
        SerializeToString::XmlDeserializeFromString<GemMineTreasureSaveData>(saved);
    if (!record) {
        LogError("The saved treasures do not read and start afresh: '{}'", saved);
        return {};
    }
    if (!Date::FromTicks(record->Time) || record->Amount < 0) {
        LogError("The saved treasures' time {} or count {} is impossible; they start afresh", record->Time,
                 record->Amount);
        return {};
    }
    return *record;
}

void GemMineTreasureSaveData::Save(const GemMineTreasureSaveData* record) {
    const GemMineTreasureSaveData written = record ? *record : Load();
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(written));
}

void GemMineTreasureSaveData::ResetTime() {
    Time = TimeTools::ProtectedTime::GetUTCTime().Ticks();
    Save();
}

void GemMineTreasureSaveData::UpdateTime(int maxDays, int MaxTreasures) {
    const int before = Amount;
    const Date now = TimeTools::ProtectedTime::GetUTCTime() + Span::FromMinutes(cheatTime);
    if (Time > now.Ticks()) {
        LogWarning("Some one cheated the time :(");
        ResetTime();
    }
    // At least one day, so the divisions below never divide by zero.
    const Span interval = Span::FromDays(std::max(maxDays, 1));
    const Span elapsed{now.Ticks() - Time};
    const auto earned =
        static_cast<std::int64_t>(std::max(std::floor(elapsed.TotalDays() / interval.TotalDays()), 0.0));
    // Time moves by whole intervals only, so a started one keeps its progress. With maxDays 2 and
    // 5 days elapsed, 2 treasures are earned, Time moves 4 days, 1 day remains and normalizedTime
    // is 0.5.
    Time += earned * interval.ticks;
    // The sum is made and clamped in 64 bits before it is narrowed to int.
    Amount = static_cast<int>(std::clamp<std::int64_t>(Amount + earned, 0, std::max(MaxTreasures, 0)));
    if (Amount != before)
        Save();
    remainingTime = Span{Time + interval.ticks - now.Ticks()};
    normalizedTime = static_cast<float>(static_cast<double>(now.Ticks() - Time) / static_cast<double>(interval.ticks));
}

}
