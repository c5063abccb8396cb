#pragma once

#include "core/base/Singleton.h"
#include "meta/time/InternalTimer.h"
#include "meta/time/ServerTimeUtility.h"

namespace Taldorin::TimeTools {

/// Tells its listeners how many whole days passed since the last confirmed check, and whether that can be trusted:
/// a day change that the device clock claims counts only once a daytime server agrees. It also keeps a running UTC
/// time from the last good check and ticks seconds, minutes and hours, all through TimeEvents.
class ServerTimeTool : public Singleton<ServerTimeTool> {
public:
    static constexpr const char* LocalTimeSaveKey = "Local_Time";
    static constexpr int OneDay = 1;
    static constexpr int MinutesInHour = 60;

    /// How often the days are checked again while the game runs.
    struct TimeFrame {
        enum class Type { Minutes, Hours };

        static constexpr int MinutesMinimum = 10;
        static constexpr int HoursMinimum = 1;

        Type FrameType = Type::Minutes;
        int Amount = MinutesMinimum;

        static void Describe(engine::TypeBuilder<TimeFrame>& type);

        /// Raises the amount to the least that the type allows.
        void Validate();
    };

    std::optional<TimeFrame> recheckFrame;

    static void Describe(engine::TypeBuilder<ServerTimeTool>& type);

    ServerTimeTool();
    ~ServerTimeTool() override;

    void CheckDifference();
    void UpdateTime(int days, engine::Date timeChecked, bool success);
    engine::Date GetLocalTime() const;
    void Load();
    void Save() const;

    void MinutesPassed(int minutes);
    void HourPassed(int hours);
    void SecondsPassed(int seconds);
    void CheckForRecheck();

    bool IsTamperedWithTime() const { return tampered; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnServerAnswer(const ServerTimeResult& result, engine::Date now, int deviceDays);

    std::unique_ptr<ServerTimeUtility> utility;
    InternalTimer timer;
    engine::Date serverTime;
    engine::Date localTime;
    bool tampered = false;
    int minutesSinceRecheck = 0;
    double timeCounter = 0;
    engine::Date publishedTime;
};

}
