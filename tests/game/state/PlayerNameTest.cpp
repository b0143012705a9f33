// A stored player name reaches the screen cut to what the profile editor lets the player type.
#include <gtest/gtest.h>

#include "engine/systems/storage/Prefs.h"
#include "game/state/PlayerName.h"
#include "game/state/SaveKeys.h"

using namespace game;

// The limit counts characters, not bytes: fifteen B's and one two-byte character are 16 characters
// in 17 bytes, so a cut at 16 bytes would leave half a character.
TEST(PlayerName, StoredNamesAreCutToTheEditorsLimitWhenRead) {
    struct Case {
        const char* what;
        std::string stored, shown;
    } cases[] = {
        {"a name within the limit", "RITA", "RITA"},
        {"exactly the limit", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"three million characters", std::string(3'000'000, 'X'), std::string(16, 'X')},
        {"control characters dropped", "RI\nTA\x7f\x01!", "RITA!"},
        {"two-byte characters count once, never cut in half", std::string(15, 'B') + "\xc3\xa9\xc3\xa9AAAA",
         std::string(15, 'B') + "\xc3\xa9"},
        {"never stored", "", ""},
    };
    for (const Case& c : cases) {
        // The "never stored" case writes nothing, so it holds only if opening the store leaves no
        // name over from the case before.
        eng::Prefs::OpenInMemory();
        if (!c.stored.empty()) eng::Prefs::SetString(SaveKeys::PlayerName, c.stored);
        EXPECT_EQ(StoredPlayerName(), c.shown) << c.what;
        EXPECT_EQ(eng::Prefs::GetString(SaveKeys::PlayerName), c.stored) << c.what << ": the store is left as it is";
    }
}
