/*
 * Cuts names by walking UTF-8 text one character at a time, copying whole byte groups.
 */
#include "game/state/PlayerName.h"

#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

namespace game {

std::string CutName(const std::string& text, int limit) {
    std::string out;
    int characters = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // A character's bytes: its lead byte and the continuation bytes after it.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        const bool control = lead < 0x20 || lead == 0x7f;
        if (!control) {
            // Tested only for characters that would be kept, so dropped ones use up none of the
            // limit: "a", a line break, "bc" with limit 2 gives "ab".
            if (characters == limit) break;
            out.append(text, i, n);
            ++characters;
        }
        i += n;
    }
    return out;
}

std::string StoredPlayerName() { return CutName(eng::Prefs::GetString(SaveKeys::PlayerName)); }

}  // namespace game
