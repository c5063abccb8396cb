#pragma once

#include "engine/platform/Date.h"
#include "meta/time/TimeQuery.h"

namespace Taldorin::TimeTools {

/// One answer of the server-time utility.
class ServerTimeResult {
public:
    engine::Date ServerTime;
    engine::Date UTCTime;
    bool ServerTimeSuccesState = false;
    bool TamperedWithTime = false;

    ServerTimeResult() = default;
    ServerTimeResult(engine::Date serverTime, bool succeeded, engine::Date utcTime, bool tampered)
        : ServerTime(serverTime), UTCTime(utcTime), ServerTimeSuccesState(succeeded), TamperedWithTime(tampered) {}
};

/// Asks the daytime servers for the day-change checker, and remembers the answer: after the first query it asks
/// again only when that answer and the device clock were an hour or more apart. Each query makes a new checker,
/// and runs off the main thread; the answer comes on a later frame.
class ServerTimeUtility {
public:
    using Callback = std::function<void(const ServerTimeResult&)>;

    static constexpr int DefaultDayLimit = 0;
    static constexpr int DefaultHourLimit = 0;

    explicit ServerTimeUtility(Services::Impl::ServerTimeSettings settings) : query(std::move(settings), false) {}

    /// A query when one is allowed, else the last result at once.
    void GetServerTime(Callback callback);

    /// Gives the waiting callback its answer once the query has ended; the owner calls this every frame.
    void Update();

    bool IsAllowedToCheck() const;
    bool IsBusy() const { return static_cast<bool>(waiting); }

    engine::Date CachedServerTime() const { return cachedServerTime; }
    bool IsTamperedWithTime() const { return tampered; }
    const ServerTimeResult& LastServerTimeResult() const { return lastResult; }

    /// Cached server time less the device time of the last check, and its parts.
    engine::Span GetDifference() const { return cachedServerTime - lastCheckUtc; }
    int GetDays() const { return GetDifference().Days(); }
    int GetHours() const { return GetDifference().Hours(); }

private:
    void CheckServerTime(Callback callback);
    void OnAnswer(const TimeQuery::Answer& answer);
    static void SendCallback(const Callback& callback, const ServerTimeResult& result);

    TimeQuery query;
    Callback waiting;
    engine::Date cachedServerTime;
    engine::Date lastCheckUtc;
    bool tampered = false;
    ServerTimeResult lastResult;
    engine::Date lastCheckTime;
    bool checkedOnce = false;
    int dayLimit = DefaultDayLimit;
    int hourLimit = DefaultHourLimit;
};

}
