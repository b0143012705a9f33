#pragma once
// Translator: the game's texts in the player's language, through gettext and the game's own
// text domain ("quillhaven"). A text's message id is its English wording, so English needs no
// catalog and shows every text exactly as written. The language can change while the game runs:
// Generation() counts the changes and Changed() tells listeners, so widgets that keep a message
// id look it up again and code that composes texts composes them again.
//
// Catalogs live in FOLDER/<code>/LC_MESSAGES/quillhaven.mo (the build tree's locale folder, or
// share/locale of the install); the game binds the folder once at start (SetCatalogFolder).
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace eng {

struct LanguageInfo {
    std::string code;        // ISO 639-1: "en", "de", ...
    std::string nativeName;  // the language's name in itself: "Deutsch"
};

class Translator {
public:
    static constexpr const char* kDomain = "quillhaven";
    static constexpr const char* kEnglish = "en";

    // The languages the game ships, English first.
    static const std::vector<LanguageInfo>& Languages();
    // nullptr for a code the game does not ship.
    static const LanguageInfo* Find(const std::string& code);

    // Where the catalogs are; texts stay English until one is bound.
    static void SetCatalogFolder(const std::string& folder);
    static const std::string& CatalogFolder();

    // Switches every text to `code`; false (and nothing changes) for a code the game does not
    // ship. Switching to the language already shown does nothing.
    static bool SetLanguage(const std::string& code);
    static const std::string& Language();

    // The language the environment asks for, as gettext reads it: the first shipped language in
    // the LANGUAGE list ("fr:de"), else the language of LC_ALL, LC_MESSAGES or LANG (the first set,
    // "de_AT.UTF-8" is German), else English.
    static std::string FromEnvironment();
    static std::string FromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                       const char* lang);

    // `msgid` in the current language (itself when the catalog lacks it; "" stays "").
    static std::string Translate(const std::string& msgid);
    // The form for `n` of a text with a plural: `singular` and `plural` are the English forms.
    static std::string TranslatePlural(const std::string& singular, const std::string& plural, unsigned long n);

    // `format` with its %s and %d filled by `args` in turn, or by number with %1$s, %2$d (a
    // translation may need them in another order); %% is a percent sign. A directive without its
    // argument stays as written.
    static std::string Fill(const std::string& format, const std::vector<std::string>& args);

    // Goes up by one at every change of language.
    static unsigned Generation();
    static Signal<>& Changed();
};

// Short forms for the call sites; the extraction reads them (Tr, TrN:1,2, TrFill:1 and TrMark).
inline std::string Tr(const std::string& msgid) { return Translator::Translate(msgid); }
inline std::string TrN(const std::string& singular, const std::string& plural, unsigned long n) {
    return Translator::TranslatePlural(singular, plural, n);
}
// A translated format filled in: TrFill("Level : %d", {std::to_string(n)}).
inline std::string TrFill(const std::string& format, const std::vector<std::string>& args) {
    return Translator::Fill(Translator::Translate(format), args);
}
// Marks a text for the catalog where it is only looked up later (a widget that keeps the id).
constexpr const char* TrMark(const char* msgid) { return msgid; }

}  // namespace eng
