/*
 * Turns a tween's linear progress into its eased factor. Each curve family is written once, in the
 * form that starts slowly, and Eased derives the other two by mirroring it. The enum value is
 * split by arithmetic into a family and a form, so the Ease enum, the family table and Form must
 * keep the same order.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace engine {

namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
// An odd number of strokes ends at 1; an even one would return to 0 and then jump.
constexpr float FlashStrokes = 3;

float Sine(float time) {
    return 1 - std::cos(time * Pi / 2);
}

template <int Exponent>
float Power(float time) {
    return std::pow(time, static_cast<float>(Exponent));
}

float Exponential(float time) {
    return std::exp2(10 * (time - 1));
}

float Circle(float time) {
    return 1 - std::sqrt(1 - time * time);
}

// The cosine's phase is 0 at time 1, so the swing ends exactly on its peak.
float Elastic(float time) {
    return Exponential(time) * std::cos((time - 1) * 2 * Pi / ElasticPeriod);
}

// Below 0 until time reaches about 0.63 (1.70158 / 2.70158), which is the pull back before the
// move.
float Back(float time) {
    return time * time * ((BackOvershoot + 1) * time - BackOvershoot);
}

/// A ball's bounces played backwards: parabolas that are each half as wide as the next.
float Bounce(float time) {
    constexpr float Width = 2.75f;
    struct Arc {
        float centre;
        float halfWidth;
    };
    float height = 0;
    // On a time axis stretched to 2.75 the arcs meet the ground at 0.25, 0.75 and 1.75. The last
    // is cut at its peak of 1, which falls on time 1.
    for (const Arc arc : {Arc{0.125f, 0.125f}, Arc{0.5f, 0.25f}, Arc{1.25f, 0.5f}, Arc{Width, 1}}) {
        const float offset = time * Width - arc.centre;
        height = std::max(height, arc.halfWidth * arc.halfWidth - offset * offset);
    }
    return height;
}

/// The "in" form of each family, in the enum's order. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                                        Exponential, Circle,   Elastic,  Back,     Bounce};
enum class Form { In, Out, InOut, Count };

}

float Eased(Ease ease, float progress) {
    const float time = Clamp01(progress);
    // Some families miss the ends slightly, as Exponential(0) is 1/1024, so both ends are returned
    // as they are.
    if (ease == Ease::Linear || time == 0 || time == 1)
        return time;
    if (ease == Ease::Flash)
        return PingPong(time * FlashStrokes, 1);

    // OutCubic, for example, has index 7: 7 / 3 picks family 2, Power<3>, and 7 % 3 picks form 1,
    // Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = Families[index / static_cast<int>(Form::Count)];
    switch (static_cast<Form>(index % static_cast<int>(Form::Count))) {
    case Form::In: return shape(time);
    case Form::Out: return 1 - shape(1 - time);
    default: return time < 0.5f ? shape(2 * time) / 2 : 1 - shape(2 - 2 * time) / 2;
    }
}

}
