#pragma once
// Toast: a short message shown over the game for about two seconds (real time, so it also
// fades while the game is paused). It lives in a persistent object "Toast" (the
// panel "ToastPanel" shown while a message is up, its text "ToastText"), so scripts can read it;
// a new message replaces the one showing.
#include <string>

namespace eng {

class Toast {
public:
    static constexpr float kSeconds = 2.0f;
    static void Show(const std::string& text);
    // The message showing now, or "" when none.
    static std::string Current();
    static bool IsShowing() { return !Current().empty(); }
};

}  // namespace eng
