#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}

/// The draining bar and countdown of an objective that runs against the clock. It shows from the moment the
/// objective announces its limit, carries on from where a running countdown stands, and hides when the time is up
/// or the objective takes it away. It counts game time.
class MissionTimeSliderUI : public engine::Component {
public:
    engine::Ref<engine::Image> TimeSlider;
    engine::Ref<engine::Label> ObjectiveDescriptionText;

    static void Describe(engine::TypeBuilder<MissionTimeSliderUI>& type);

    bool Shown() const { return active; }

    void SetObjectiveTimeLimit(float limit, float remainingTime, const std::string& description);
    void OnHideObjectiveTimeLmit();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void Show(bool shown);

    engine::Ref<engine::Image> sliderBack;
    float timeLimit = 0;
    double startTime = 0;
    std::string objectiveDescription;
    bool active = false;
    bool listening = false;
};
