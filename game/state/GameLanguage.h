#pragma once
// GameLanguage: which language the game speaks. The player's choice is stored under "Language";
// without one the game follows the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), and a
// stored value the game does not know is reported once and left in the store untouched (a later
// build may know it), the environment's language showing meanwhile. The catalogs are read from
// content::LocaleFolder().
#include <string>

namespace game {

class GameLanguage {
public:
    // The catalogs bound and the stored (or the environment's) language shown. Called once the
    // store is open; again after the store changed under the game (tests, support tools).
    static void ApplyStored();
    // Shows `code` from now on without storing it (tests, screenshots); false for a code the game
    // does not ship. Binds the catalogs when nobody has yet.
    static bool Use(const std::string& code);
    // The player's choice: shown at once and stored.
    static bool Choose(const std::string& code);
    // The shipped language after (steps > 0) or before the one shown, round the list, chosen.
    static void Step(int steps);
    // The language shown now, and its name in itself ("Deutsch").
    static const std::string& Current();
    static std::string CurrentName();
};

}  // namespace game
