#pragma once
// Keyboard keys, with the names scripts and bindings use ("A", "7", "Space", "Escape", "Up", ...).
#include <string>

namespace eng {

enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Up, Down, Left, Right,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "A".."Z", "0".."9", "Up", "Space", "LeftShift", "F1", ...
const char* KeyName(Key k);
// Case-insensitive; also accepts "Alpha0".."Alpha9", "UpArrow"-style arrows and "Enter".
// Key::Unknown when the name is not a key.
Key KeyFromName(const std::string& name);

}  // namespace eng
