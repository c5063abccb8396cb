#pragma once

#include "engine/scene/Component.h"
#include "meta/time/TimeEvents.h"
#include "meta/time/TimeInfo.h"

namespace engine {
class Image;
class Label;
}
namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::Ads {

/// The base of a button that hands out a reward a few times a day: it has free slots, each free again a while after
/// its use on the day-change checker's running time. What the reward is, a derived button says.
class VideoAdButton : public engine::Component {
public:
    static constexpr const char* SaveKey = "FreeCardVideoAdCount";

    engine::Ref<engine::SceneObject> NotificationIcon;
    engine::Ref<engine::Image> Timer;
    engine::Ref<engine::Label> FreeCardsNotificationText;
    TimeHelper::TimeInfo WaitTime{0, 12, 0, 0};
    int TotalSlots = 3;

    static void Describe(engine::TypeBuilder<VideoAdButton>& type);

    virtual void GetReward() = 0;
    virtual void Load();
    virtual void Save();
    virtual void ButtonClick();

    void TryToShowVideoAd();
    bool RegisterSlot();
    int GetFreeSlot() const;
    int GetNextAvailableSlot() const;
    int GetTotalAvailableSlots() const;
    void UpdateFreeCardsNotification(bool active);
    void TimeResult(const TimeTools::HourCheckResult& result);

    /// A derived button sets this to act on the next day check.
    bool forcedCheck = false;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void ShowError();

    /// Shared by every such button: per slot, the time from which it is free again, 0 when it is free.
    static inline std::vector<std::int64_t> freeSlots;

    engine::Ref<Taldorin::UI::UIButton> button;
    std::optional<TimeTools::HourCheckResult> lastCheck;
    engine::Date now;
    int nextSlot = -1;
};

}
