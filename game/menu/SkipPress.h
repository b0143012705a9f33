#pragma once
// SkipPress: "the player wants to get on" — a key, a mouse button or a new touch this frame. The
// splash and the loading screen let such a press cut their waiting short.
namespace game::skip_press {

bool Pressed();

}  // namespace game::skip_press
