#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Tween;
}

namespace Taldorin::Effects {

/// Grows an object from a set size when enabled, and after a pause scales it to its end size, switching its own
/// object off at the end when asked.
class ScaleInScaleOutObject : public engine::Component {
public:
    engine::Ref<engine::Transform> Object;
    engine::Ease StartEase = engine::Ease::OutQuad;
    engine::Ease EndEase = engine::Ease::OutQuad;
    float ResetScale = 0;
    float StartScaleDuration = 1;
    float EndDuration = 1;
    float StartScale = 1;
    float EndScale = 1;
    float EndScaleDelay = 5;
    float StartScaleDelay = 0;
    bool disableOnComplete = true;

    static void Describe(engine::TypeBuilder<ScaleInScaleOutObject>& type);

    virtual void OnStartScaleComplete();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<engine::Ref<engine::Tween>> tweens;
};

}
