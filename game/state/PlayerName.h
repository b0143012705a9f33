#pragma once
// The player's profile name as it reaches the screen. The store may hold anything under
// "player_name" (an old build, a hand edit, a damaged file): a name of millions of characters
// would make every label that shows it a window-sized allocation, so the name is cut when it is
// read to what the profile editor lets the player type, with control characters dropped.
#include <string>

namespace game {

// The profile editor's limit, in characters (UTF-8 code points).
inline constexpr int kPlayerNameLimit = 16;

// "player_name" from the store, control characters dropped, cut to kPlayerNameLimit characters
// ("" when missing). The stored value is left as it is.
std::string StoredPlayerName();

// The same cut for any text: control characters dropped, at most `limit` characters, never
// half a character.
std::string CutName(const std::string& text, int limit = kPlayerNameLimit);

}  // namespace game
