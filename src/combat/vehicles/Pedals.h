#pragma once

/// What the wheels are given for a forward and a reverse request: "back" brakes while the vehicle rolls forward and
/// drives backwards from a standstill, and "forward" brakes while it rolls backwards.
struct Pedals {
    /// Negative drives backwards.
    float throttle = 0;
    float brake = 0;

    /// The speed and the request below which the rule counts none; both are strict.
    static constexpr float MinSpeed = 0.1f;
    static constexpr float MinInput = 0.1f;

    static Pedals For(float speed, float forward, float reverse) {
        if (speed > MinSpeed)
            return {forward, reverse};
        if (reverse > MinInput)
            return {-reverse, 0};
        if (forward > MinInput)
            return speed < -MinSpeed ? Pedals{0, forward} : Pedals{forward, 0};
        return {};
    }
};
