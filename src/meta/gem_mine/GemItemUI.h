#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Image;
class Tween;
}

namespace Taldorin::Hub {

/// One kind of gem on the mine's screen, and each picture of it drawn for the cart: worth `Value` gold, it pops up
/// in its row and, once its time has come, jumps into the cart with a blink.
class GemItemUI : public engine::Component {
public:
    static constexpr float PopSeconds = 1;

    engine::Ref<engine::Image> GemImage;
    int Value = 0;
    engine::Ref<engine::AudioClip> BlinkSound;

    static void Describe(engine::TypeBuilder<GemItemUI>& type);

    /// Shows the picture with a bouncing pop after `delay` real seconds, or hides it.
    virtual void SetActive(bool value, float delay);

    /// Jumps the picture in an arc onto the target in `duration` real seconds, and hides it there.
    virtual engine::Ref<engine::Tween> DoJumpFx(engine::Ref<engine::Transform> endPos, float duration);

    /// Back where and as large as it was made, shown, with its animations stopped.
    void ResetGem();
    bool IsPlaying() const;

protected:
    void OnWake() override;

private:
    engine::Vec3 defaultScale{1};
    engine::Vec3 defaultPosition{0};
    engine::Ref<engine::Tween> scaleTween;
    engine::Ref<engine::Tween> jumpTween;
};

}
