#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Date.h"

namespace Taldorin::Hub {

/// The treasures beside the gem mine: one is earned for every `maxDays` days of the protected clock, up to a
/// limit, and waits until used. Kept encrypted under "GemMineTreasureSaveData" as XML.
class GemMineTreasureSaveData {
public:
    static constexpr const char* SaveKey = "GemMineTreasureSaveData";

    /// When the present earning interval began.
    std::int64_t Time = 0;
    int Amount = 0;

    static void Describe(engine::TypeBuilder<GemMineTreasureSaveData>& type);

    /// Minutes added to "now", to try out later days; 0 in play.
    double CheatTime() const { return cheatTime; }
    void SetCheatTime(double minutes) { cheatTime = minutes; }
    engine::Span RemainingTime() const { return remainingTime; }
    float NormalizedTime() const { return normalizedTime; }

    /// A new record when nothing is saved; one that does not read, or holds an impossible time or count, is logged
    /// and replaced by a new one.
    static GemMineTreasureSaveData Load();

    /// Without a record, the saved one is read and written back.
    static void Save(const GemMineTreasureSaveData* record);
    void Save() const { Save(this); }

    /// The interval begins at the protected now; saved.
    void ResetTime();

    /// Adds the treasures that whole intervals since `Time` have earned, up to `MaxTreasures`, and moves `Time` on by
    /// those intervals; a `Time` after now is taken as a clock put back, and the interval begins anew.
    void UpdateTime(int maxDays, int MaxTreasures);

private:
    double cheatTime = 0;
    engine::Span remainingTime;
    float normalizedTime = 0;
};

}
