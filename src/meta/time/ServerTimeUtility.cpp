/*
 * Wraps one query with a single waiting callback and a kept result. A request either starts a
 * query or, when no new check is allowed yet, gets the kept result at once; Update has to be
 * called repeatedly to pick up an answer that comes later.
 */
#include "meta/time/ServerTimeUtility.h"

#include "engine/scene/World.h"

namespace Taldorin::TimeTools {

using namespace engine;

void ServerTimeUtility::GetServerTime(Callback callback) {
    if (IsAllowedToCheck())
        CheckServerTime(std::move(callback));
    else
        SendCallback(callback, lastResult);
}

bool ServerTimeUtility::IsAllowedToCheck() const {
    return !checkedOnce || std::abs(GetHours()) > hourLimit;
}

void ServerTimeUtility::CheckServerTime(Callback callback) {
    if (waiting || !query.Start())
        return;
    checkedOnce = true;
    waiting = std::move(callback);
    Update();
}

void ServerTimeUtility::Update() {
    if (!waiting)
        return;
    if (const std::optional<TimeQuery::Answer> answer = query.Take())
        OnAnswer(*answer);
}

void ServerTimeUtility::OnAnswer(const TimeQuery::Answer& answer) {
    // A failed answer keeps the earlier server time, so the result may carry an old time together
    // with a failure.
    if (answer.succeeded)
        cachedServerTime = answer.time;
    lastCheckUtc = Date::UtcNow(World::Current().GetClock().Wall());
    tampered = answer.succeeded && std::abs(GetDays()) > dayLimit;
    lastCheckTime = lastCheckUtc;
    lastResult = ServerTimeResult(cachedServerTime, answer.succeeded, lastCheckUtc, tampered);
    // The waiting callback is taken out before it runs, so that it can ask again from inside.
    SendCallback(std::exchange(waiting, nullptr), lastResult);
}

void ServerTimeUtility::SendCallback(const Callback& callback, const ServerTimeResult& result) {
    if (callback)
        callback(result);
}

}
