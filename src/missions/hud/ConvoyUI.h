#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class Health;

/// The mean health of the allies that the player escorts, shown once the first of them registers and refreshed at
/// every hit that one of them takes.
class ConvoyUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ConvoySliderObj;
    engine::Ref<engine::Image> ConvoySlider;

    static void Describe(engine::TypeBuilder<ConvoyUI>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnRegisterAlly(engine::Ref<engine::Transform> unit);
    void OnAllyHit();

    std::vector<engine::Ref<Health>> allies;
};
