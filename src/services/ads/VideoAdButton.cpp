/*
 * Hands out a reward from a few timed slots, each holding the tick from which it is free again. A
 * click takes the first free slot, stamps it with the current time plus WaitTime, saves the list
 * and calls GetReward. Results of the time check arrive through TimeResult and refresh the count,
 * while OnFrame draws the countdown to the next slot. The list is static, so using a slot through
 * one button uses it for the others too.
 */
#include "services/ads/VideoAdButton.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"

using namespace engine;
using Taldorin::TimeTools::TimeEvents;

namespace Taldorin::Ads {

void VideoAdButton::Describe(TypeBuilder<VideoAdButton>& type) {
    type.Field("NotificationIcon", &VideoAdButton::NotificationIcon);
    type.Field("Timer", &VideoAdButton::Timer);
    type.Field("FreeCardsNotificationText", &VideoAdButton::FreeCardsNotificationText);
    type.Field("WaitTime", &VideoAdButton::WaitTime);
    type.Field("TotalSlots", &VideoAdButton::TotalSlots);
    type.Method("ButtonClick", &VideoAdButton::ButtonClick);
}

void VideoAdButton::OnEnabled() {
    // A check may have finished before this button subscribed, so its result is picked up here.
    if (TimeEvents::LastCheckResult)
        lastCheck = TimeEvents::LastCheckResult;
    TimeEvents::OnCheckResult.Add(this, &VideoAdButton::TimeResult);
}

void VideoAdButton::OnDisabled() {
    TimeEvents::OnCheckResult.Remove(this, &VideoAdButton::TimeResult);
}

void VideoAdButton::OnFirstFrame() {
    if (TimeEvents::LastCheckResult)
        lastCheck = TimeEvents::LastCheckResult;
    // The button must be found before Load, which ends by setting whether it can be pressed.
    button = GetOwner().Find<Taldorin::UI::UIButton>();
    Load();
    if (button)
        button->onClick.Add(this, &VideoAdButton::ButtonClick);
}

void VideoAdButton::ButtonClick() {
    TryToShowVideoAd();
}

int VideoAdButton::GetFreeSlot() const {
    for (size_t slot = 0; slot < freeSlots.size(); ++slot)
        if (freeSlots[slot] < TimeEvents::CurrentUTCTime.Ticks())
            return static_cast<int>(slot);
    return -1;
}

// Finds the taken slot that is free soonest, or -1 when none is taken. The test is the exact
// opposite of the one in GetFreeSlot, so a slot is either free or waiting. At tick 100 with slots
// 0, 150 and 120, this gives index 2, GetFreeSlot gives 0 and the total of free slots is 1.
int VideoAdButton::GetNextAvailableSlot() const {
    int soonest = -1;
    for (size_t slot = 0; slot < freeSlots.size(); ++slot)
        if (freeSlots[slot] >= TimeEvents::CurrentUTCTime.Ticks() &&
            (soonest < 0 || freeSlots[slot] < freeSlots[static_cast<size_t>(soonest)]))
            soonest = static_cast<int>(slot);
    return soonest;
}

int VideoAdButton::GetTotalAvailableSlots() const {
    return static_cast<int>(std::ranges::count_if(
        freeSlots, [](std::int64_t freeFrom) { return freeFrom < TimeEvents::CurrentUTCTime.Ticks(); }));
}

bool VideoAdButton::RegisterSlot() {
    const int slot = GetFreeSlot();
    if (slot < 0)
        return false;
    freeSlots[static_cast<size_t>(slot)] = (TimeEvents::CurrentUTCTime + WaitTime.GetTimeSpan()).Ticks();
    Save();
    UpdateFreeCardsNotification(true);
    return true;
}

void VideoAdButton::TryToShowVideoAd() {
    if (GetTotalAvailableSlots() > 0) {
        // The slot is stamped and saved before the reward is given, so the wait already runs while
        // GetReward does its work.
        RegisterSlot();
        GetReward();
        return;
    }
    ShowError();
    UpdateFreeCardsNotification(true);
}

void VideoAdButton::ShowError() {
    const Ref<UI::MenuManager> menus = UI::MenuManager::Instance();
    if (!menus)
        return LogWarning("{}: there is no menu manager to say that no video can be shown", LogName());
    const std::string& text = Translate("Messages/Video Ad Error");
    menus->MessageBox(text.empty() ? "Unable to show a video ad" : text, Translate("Messages/Error Title"),
                      UI::MessageType::Okay);
}

void VideoAdButton::UpdateFreeCardsNotification(bool active) {
    // An inactive update shows 0 but leaves the countdown's slot as it was.
    if (active)
        nextSlot = GetNextAvailableSlot();
    if (FreeCardsNotificationText)
        FreeCardsNotificationText->SetText(active ? std::to_string(GetTotalAvailableSlots()) : "0");
    // The button is locked only when the last check succeeded and no slot is free. Without a
    // successful check it stays pressable, and a press with no free slot leads to the error
    // message.
    const bool checked = TimeEvents::LastCheckResult && TimeEvents::LastCheckResult->TimeSuccesfullChecked;
    if (button)
        button->SetInteractableProperty(!checked || GetTotalAvailableSlots() > 0);
    if (NotificationIcon)
        NotificationIcon->SetActive(checked);
}

void VideoAdButton::OnFrame() {
    if (!lastCheck)
        return;
    now = TimeEvents::CurrentUTCTime;
    // Load resizes the shared list to its own button's TotalSlots, so the index is checked against
    // the present size as well as for -1.
    if (nextSlot < 0 || static_cast<size_t>(nextSlot) >= freeSlots.size()) {
        if (Timer)
            Timer->GetOwner().SetActive(false);
        return;
    }
    const Span left = Span{freeSlots[static_cast<size_t>(nextSlot)]} - Span{now.Ticks()};
    const Span wait = WaitTime.GetTimeSpan();
    if (left.ticks <= 0) {
        if (Timer)
            Timer->GetOwner().SetActive(false);
        UpdateFreeCardsNotification(true);
        return;
    }
    if (Timer) {
        Timer->GetOwner().SetActive(true);
        // The fill is the part of the wait still left: 3 h of 12 h gives 0.25. A stamp further off
        // than a whole wait is held at 1, and a zero wait gives 0 instead of a division by zero.
        const double share = wait.ticks > 0 ? static_cast<double>(std::min(left, wait).ticks) / wait.ticks : 0;
        Timer->SetFillAmount(static_cast<float>(share));
    }
}

void VideoAdButton::TimeResult(const TimeTools::HourCheckResult& result) {
    // A failed check sets the count to 0 only if no result is held yet; otherwise the display
    // stays as it is.
    if (result.TimeSuccesfullChecked) {
        lastCheck = result;
        UpdateFreeCardsNotification(true);
    } else if (!lastCheck)
        UpdateFreeCardsNotification(false);
    // The flag is cleared before acting, so one forced check leads to one attempt, even if the
    // reward sets the flag again.
    if (std::exchange(forcedCheck, false)) {
        if (result.TimeSuccesfullChecked)
            TryToShowVideoAd();
        else
            ShowError();
    }
}

void VideoAdButton::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey, "");
    // A saved list that does not parse, or names another number of slots, starts them all free.
    freeSlots = SerializeToString::XmlDeserializeFromString<std::vector<std::int64_t>>(saved).value_or(
        std::vector<std::int64_t>{});
    // Resizing keeps the entries that were read: 500 and 600 with three slots become 500, 600 and
    // 0, and with one slot just 500. A negative TotalSlots counts as none.
    freeSlots.resize(static_cast<size_t>(std::max(TotalSlots, 0)), 0);
    UpdateFreeCardsNotification(true);
}

void VideoAdButton::Save() {
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(freeSlots));
    Preferences::Current().Flush();
}

}
