#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

namespace Taldorin::MoreGames {

enum class TweenDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };
enum class TweenRotationDirection { Clockwise, CounterClockwise };

/// Slides its element in from a side and fades its picture in, on real time.
class TweenIn : public engine::Component {
public:
    bool FadeIn = true;
    engine::Curve Easing;
    float Speed = 0.5f;
    TweenDirection direction = TweenDirection::Up;
    float From = 100;
    float count = -1;
    bool DoOnEbable = false;

    static void Describe(engine::TypeBuilder<TweenIn>& type);

    void Animate();

protected:
    void OnEnabled() override;
};

/// Turns its element for ever, a whole turn every so many seconds of real time, as a busy sign does.
class TweenRotate : public engine::Component {
public:
    float Speed = 1;
    TweenRotationDirection direction = TweenRotationDirection::Clockwise;

    static void Describe(engine::TypeBuilder<TweenRotate>& type);

protected:
    void OnEnabled() override;
};

/// Shrinks its object a little and lets it grow back, for a press.
class TweenScale : public engine::Component {
public:
    float Speed = 1;
    float ScaleFactor = 0.8f;
    engine::Curve Easing;

    static void Describe(engine::TypeBuilder<TweenScale>& type);

    void Scale();
    void ScaleBack();

private:
    engine::Ref<engine::Tween> running;
};

/// A column whose layout the page lets its tiles do by themselves.
class VerticalLayoutGroupCustom : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VerticalLayoutGroupCustom>&) {}
};

}
