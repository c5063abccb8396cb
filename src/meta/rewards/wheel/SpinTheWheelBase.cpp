/*
 * Keeps the wheel's state in saved preferences and decides each spin's result. Load fills the
 * fields, a repeating check adds the free spin when its time has come, GetGenerateItem draws a
 * prize and saves its index, and ItemClaimed takes a spin and clears that index, which lets the
 * next call draw again. Changes are written by Save, where the virtual SaveSpin decides which key
 * holds the count.
 */
#include "meta/rewards/wheel/SpinTheWheelBase.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/platform/Date.h"
#include "meta/rewards/wheel/WheelItemBase.h"
#include "meta/time/ProtectedTime.h"

#include <charconv>

using namespace engine;

namespace Taldorin::SpinTheWheel {

namespace {

/// A saved tick count; an empty or damaged text is logged and read as 0, which makes the free spin due.
std::int64_t ReadTicks(const std::string& text) {
    if (text.empty())
        return 0;
    std::int64_t ticks = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Digits followed by other text, an overflow and a count outside Date's range are all refused.
    if (failure != std::errc() || end != text.data() + text.size() || !Date::FromTicks(ticks)) {
        LogError("The saved time of the next free spin, '{}', is no time; the free spin is due", text);
        return 0;
    }
    return ticks;
}

}

void SpinTheWheelBase::Describe(TypeBuilder<SpinTheWheelBase>& type) {
    type.Field("WheelItems", &SpinTheWheelBase::WheelItems);
    type.Method("TryToAddFreeDailySpinUpdate", &SpinTheWheelBase::TryToAddFreeDailySpinUpdate);
}

void SpinTheWheelBase::OnWake() {
    TryToAddFreeDailySpin();
}

void SpinTheWheelBase::SetSpinCount(int value) {
    spinCount = value;
    SpinChanged();
}

void SpinTheWheelBase::TryToAddFreeDailySpin() {
    Load(true);
    // OnWake and the notification badge both come here, so this test keeps a single repeating
    // call. Its first run is 100 seconds away, hence the direct call below. The name must match
    // the one given in Describe.
    if (!IsCallPending("TryToAddFreeDailySpinUpdate"))
        CallRepeatedly(FreeSpinCheckSeconds, FreeSpinCheckSeconds, "TryToAddFreeDailySpinUpdate");
    TryToAddFreeDailySpinUpdate();
}

void SpinTheWheelBase::TryToAddFreeDailySpinUpdate() {
    const Date now = TimeTools::ProtectedTime::GetUTCTime();
    if (nextFreeSpin >= now.Ticks())
        return;
    // Counted from now, so three days away still yield one spin, not three. A stored 0 is long
    // past and gives the spin at once.
    nextFreeSpin = (now + Span::FromDays(1)).Ticks();
    spinCount += 1;
    Save(true);
    OnSpinChanged.Raise();
}

// Outside lastPrize the weight is ChancesOfWinning, with a negative one taken as 0. Each call
// overwrites currentItemChances, which Save stores.
int SpinTheWheelBase::WeightOf(int index) {
    currentItemChances = index == lastPrize ? static_cast<int>(std::nearbyint(std::max(currentItemChances / 3.f, 0.f)))
                                            : std::max(WheelItems.at(static_cast<size_t>(index))->ChancesOfWinning, 0);
    return currentItemChances;
}

int SpinTheWheelBase::GetGenerateItem() {
    // Read at the draw, so that a prize claimed on the other wheel is not drawn again.
    const int pending = SecurePlayerPrefs::GetInt(GenerateItemKey, -1);
    if (pending >= 0 && pending < static_cast<int>(WheelItems.size()))
        return pending;
    if (pending >= static_cast<int>(WheelItems.size()))
        LogError("{}: the saved prize {} is not on this wheel of {}; a new one is drawn", LogName(), pending,
                 WheelItems.size());
    const int count = static_cast<int>(WheelItems.size());
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += WeightOf(i);
    if (total <= 0) {
        LogError("{} has no sector with a chance of winning", LogName());
        return -1;
    }
    // The loop below adds weights until the sum passes r: weights 10, 30 and 60 with r 35 reach
    // 10, then 40, so sector 1 wins. A sector of weight 0 does not raise the sum and cannot win.
    const int r = GetRandom().Range(0, total);
    int prize = -1;
    for (int i = 0, running = 0; i < count && prize < 0; ++i)
        if ((running += WeightOf(i)) > r)
            prize = i;
    SecurePlayerPrefs::SetInt(GenerateItemKey, prize);
    Save(true);
    return prize;
}

void SpinTheWheelBase::ItemClaimed(int /*prize*/) {
    --spinCount;
    SecurePlayerPrefs::SetInt(GenerateItemKey, -1);
    Save(true);
}

void SpinTheWheelBase::SpinChanged() {
    OnSpinChanged.Raise();
    Save(true);
}

void SpinTheWheelBase::Save(bool doSaveSpin) {
    SecurePlayerPrefs::SetInt(LastGenerateItemKey, lastPrize);
    SecurePlayerPrefs::SetInt(ChancesKey, currentItemChances);
    SecurePlayerPrefs::SetString(NextFreeSpinKey, std::to_string(nextFreeSpin));
    if (doSaveSpin)
        SaveSpin();
}

void SpinTheWheelBase::Load(bool doLoadSpin) {
    lastPrize = SecurePlayerPrefs::GetInt(LastGenerateItemKey, -1);
    currentItemChances = SecurePlayerPrefs::GetInt(ChancesKey, 0);
    nextFreeSpin = ReadTicks(SecurePlayerPrefs::GetString(NextFreeSpinKey, "0"));
    if (doLoadSpin)
        LoadSpin();
}

void SpinTheWheelBase::SaveSpin() {
    SecurePlayerPrefs::SetInt(SpinCountKey, spinCount);
}

void SpinTheWheelBase::LoadSpin() {
    spinCount = SecurePlayerPrefs::GetInt(SpinCountKey, DefaultSpinCount);
}

// Eight sectors span 45 degrees each; an empty wheel counts as one sector of 360 instead of
// dividing by 0.
float SpinTheWheelBase::ItemAngle() const {
    return WheelItems.empty() ? 360.f : 360.f / static_cast<float>(WheelItems.size());
}

void SpinTheWheelBase::ResetAllItemEffects() {
    for (const Ref<WheelItemBase>& item : WheelItems)
        if (item)
            item->ResetEffect();
}

}
