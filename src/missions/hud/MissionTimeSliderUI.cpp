/*
 * Runs a countdown from a start time instead of subtracting each frame. Events set the limit or
 * hide the display, OnFrame derives the remaining time from the clock, and Show keeps the active
 * flag and the graphics in step.
 */
#include "missions/hud/MissionTimeSliderUI.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

using namespace engine;

void MissionTimeSliderUI::Describe(TypeBuilder<MissionTimeSliderUI>& type) {
    type.Field("TimeSlider", &MissionTimeSliderUI::TimeSlider);
    type.Field("ObjectiveDescriptionText", &MissionTimeSliderUI::ObjectiveDescriptionText);
    type.Method("SetObjectiveTimeLimit", &MissionTimeSliderUI::SetObjectiveTimeLimit);
    type.Method("OnHideObjectiveTimeLmit", &MissionTimeSliderUI::OnHideObjectiveTimeLmit);
}

void MissionTimeSliderUI::OnWake() {
    sliderBack = GetOwner().Find<Image>();
    Show(false);
}

void MissionTimeSliderUI::OnEnabled() {
    // Subscribes once, however often the component is enabled. The subscriptions last until
    // OnDestroyed, so a limit announced while it is disabled is still taken.
    if (std::exchange(listening, true))
        return;
    EventManager::OnSetObjectiveTimeLimit.Add(this, &MissionTimeSliderUI::SetObjectiveTimeLimit);
    EventManager::OnHideObjectiveTimeLimit.Add(this, &MissionTimeSliderUI::OnHideObjectiveTimeLmit);
}

void MissionTimeSliderUI::OnDestroyed() {
    EventManager::OnSetObjectiveTimeLimit.Remove(this, &MissionTimeSliderUI::SetObjectiveTimeLimit);
    EventManager::OnHideObjectiveTimeLimit.Remove(this, &MissionTimeSliderUI::OnHideObjectiveTimeLmit);
}

void MissionTimeSliderUI::SetObjectiveTimeLimit(float limit, float remainingTime, const std::string& description) {
    objectiveDescription = description;
    timeLimit = limit;
    // The start is set back by the time already used. With a limit of 60, 45 remaining and the
    // clock at 100, it becomes 85, and OnFrame gets 60 - 15 = 45.
    startTime = GetClock().Time() - (limit - remainingTime);
    Show(true);
}

void MissionTimeSliderUI::OnHideObjectiveTimeLmit() {
    Show(false);
}

void MissionTimeSliderUI::OnFrame() {
    if (!active)
        return;
    // Subtracted as double before narrowing, which keeps precision when the clock is large.
    const float remaining = timeLimit - static_cast<float>(GetClock().Time() - startTime);
    // A limit of 0 or less shows an empty bar instead of dividing by it.
    if (TimeSlider)
        TimeSlider->SetFillAmount(timeLimit > 0 ? std::clamp(remaining / timeLimit, 0.0f, 1.0f) : 0);
    if (ObjectiveDescriptionText)
        ObjectiveDescriptionText->SetText(
            fmt::format("{} - {}s", objectiveDescription, static_cast<int>(std::trunc(remaining))));
    if (remaining <= 0)
        Show(false);
}

// Only the graphics are switched, not their objects.
void MissionTimeSliderUI::Show(bool shown) {
    active = shown;
    for (const Ref<Image>& image : {TimeSlider, sliderBack})
        if (image)
            image->SetEnabled(shown);
    if (ObjectiveDescriptionText)
        ObjectiveDescriptionText->SetEnabled(shown);
}
