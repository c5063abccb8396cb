#pragma once

#include "core/base/Singleton.h"
#include "engine/platform/Date.h"
#include "meta/time/TimeQuery.h"

namespace Taldorin::TimeTools {

/// The "now" of every daily feature. Once a daytime server has answered, it runs on the server's time, shifted by
/// the difference between the device's and the server's time of day at that first answer, and counts seconds by
/// itself, so that setting the device clock later moves nothing. Before any answer it follows the device's UTC clock.
/// Its state is saved, encrypted, and read at the next start.
class ProtectedTime : public Singleton<ProtectedTime> {
public:
    static constexpr float ServerTimeDelay = 600;
    static constexpr float NoServerTimeDelay = 180;

    /// The saved record.
    struct TimeProtectorData {
        std::int64_t TotalPlayTime = 0;
        bool HasServerTime = false;
        std::int64_t Time = 0;
        std::int64_t TimeOffset = 0;

        static void Describe(engine::TypeBuilder<TimeProtectorData>& type);
    };

    float UpdateTimeDelaySecs = NoServerTimeDelay;

    static void Describe(engine::TypeBuilder<ProtectedTime>& type);

    static engine::Date GetUTCTime();
    static bool IsTimeValid();
    static void ForceTimeUpdate();

    /// Whole seconds of game time since the start.
    static std::int64_t GetPlayTime();

    void Load();
    void Save();

    /// Asks the servers when more than a minute was counted since the last attempt, or when forced.
    void LoadServerTime(bool forceUpdate);

protected:
    void Ini() override;
    void OnFocusChanged(bool focused) override;

private:
    engine::Routine AddSecond();
    engine::Routine UpdateTime();
    engine::Routine AwaitAnswer();
    void OnServerTime(engine::Date time, bool succeeded);

    engine::Date current;
    int counter = 0;
    std::optional<TimeQuery> query;
    std::optional<TimeProtectorData> record;
};

}
