#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that content and code can name. A phone's back key counts as Escape.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    // clang-format on
};

constexpr int KeyCount = static_cast<int>(Key::RightAlt) + 1;

/// Reads a key's name in any case, also as a keyboard prints it: "1", "Left Shift".
std::optional<Key> ParseKey(std::string_view name);

}
