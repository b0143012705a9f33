/*
 * Picks the interface language and keeps the player's choice in the preferences. Choose and Step
 * go through Use, which changes what is shown; only Choose writes to the store, and ApplyStored
 * reads it back.
 */
#include "game/state/GameLanguage.h"

#include "engine/base/Log.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/ContentFolder.h"
#include "game/state/SaveKeys.h"

namespace game {

namespace {

// A folder that is already set is kept, so a caller may point the translator elsewhere beforehand.
void BindCatalogs() {
    if (eng::Translator::CatalogFolder().empty()) eng::Translator::SetCatalogFolder(content::LocaleFolder());
}

std::string ShippedCodes() {
    std::string out;
    for (const eng::LanguageInfo& l : eng::Translator::Languages()) out += (out.empty() ? "" : ", ") + l.code;
    return out;
}

}  // namespace

void GameLanguage::ApplyStored() {
    BindCatalogs();
    // The environment's language is the starting value; a stored code replaces it only when the
    // translator knows it.
    std::string code = eng::Translator::FromEnvironment();
    if (eng::Prefs::HasKey(SaveKeys::Language)) {
        const std::string stored = eng::Prefs::GetString(SaveKeys::Language);
        if (eng::Translator::Find(stored)) {
            code = stored;
        } else {
            eng::Log::Warning("settings: the stored \"", SaveKeys::Language, "\" \"", stored,
                              "\" is not a language of the game (", ShippedCodes(), "); showing ",
                              eng::Translator::Find(code)->nativeName, " until one is chosen");
        }
    }
    eng::Translator::SetLanguage(code);
}

bool GameLanguage::Use(const std::string& code) {
    BindCatalogs();
    return eng::Translator::SetLanguage(code);
}

bool GameLanguage::Choose(const std::string& code) {
    // An unknown code stops here, before it can replace the stored one.
    if (!Use(code)) return false;
    eng::Prefs::SetString(SaveKeys::Language, code);
    return true;
}

void GameLanguage::Step(int steps) {
    const auto& list = eng::Translator::Languages();
    const int n = int(list.size());
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (list[size_t(i)].code == Current()) at = i;
    // Adding n keeps the index from going negative: with 4 languages, one step back from 0 gives
    // -1, then 3. A current language missing from the list counts as index 0.
    Choose(list[size_t(((at + steps) % n + n) % n)].code);
}

const std::string& GameLanguage::Current() { return eng::Translator::Language(); }

std::string GameLanguage::CurrentName() {
    const eng::LanguageInfo* l = eng::Translator::Find(Current());
    return l ? l->nativeName : Current();
}

}  // namespace game
