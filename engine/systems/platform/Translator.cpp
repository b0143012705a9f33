#include "engine/systems/platform/Translator.h"

#include <libintl.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

// glibc's catalog cache counter: raised, gettext looks the language up again on its next call
// (the documented way to follow a change of LANGUAGE inside a running program).
extern "C" int _nl_msg_cat_cntr;

namespace eng {

namespace {

struct State {
    std::string folder;
    std::string language = Translator::kEnglish;
    unsigned generation = 0;
    bool bound = false;
    Signal<> changed;
    // LANGUAGE as the program found it, before the translator first set it to switch catalogs,
    // and the value it set last: what the environment asked for stays readable.
    bool languageSaved = false;
    bool hadLanguage = false;
    std::string savedLanguage, setLanguage;
};

State& S() {
    static State s;
    return s;
}

// gettext ignores LANGUAGE under the "C" locale; the messages category alone moves to the user's
// locale, or to C.UTF-8 (always there) when that is "C" too. Numbers, dates and character classes
// stay in the "C" locale, so files and logs read the same in every language.
void PrepareMessagesLocale() {
    const char* now = std::setlocale(LC_MESSAGES, "");
    if (!now || std::strcmp(now, "C") == 0 || std::strcmp(now, "POSIX") == 0) std::setlocale(LC_MESSAGES, "C.UTF-8");
}

void Bind() {
    State& s = S();
    if (s.bound || s.folder.empty()) return;
    PrepareMessagesLocale();
    bindtextdomain(Translator::kDomain, s.folder.c_str());
    bind_textdomain_codeset(Translator::kDomain, "UTF-8");
    s.bound = true;
}

// The language part of a locale or LANGUAGE entry: "de" of "de_AT.UTF-8@euro".
std::string LanguagePart(const std::string& entry) {
    return entry.substr(0, entry.find_first_of("_.@"));
}

}  // namespace

const std::vector<LanguageInfo>& Translator::Languages() {
    static const std::vector<LanguageInfo> list = {
        {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}, {"fr", "Français"}};
    return list;
}

const LanguageInfo* Translator::Find(const std::string& code) {
    for (const LanguageInfo& l : Languages())
        if (l.code == code) return &l;
    return nullptr;
}

void Translator::SetCatalogFolder(const std::string& folder) {
    State& s = S();
    if (folder == s.folder) return;
    s.folder = folder;
    s.bound = false;
    Bind();
    ++_nl_msg_cat_cntr;
    ++s.generation;
    s.changed.Emit();
}

const std::string& Translator::CatalogFolder() { return S().folder; }

bool Translator::SetLanguage(const std::string& code) {
    if (!Find(code)) return false;
    State& s = S();
    if (code == s.language) return true;
    s.language = code;
    // LANGUAGE wins over the locale in gettext's choice of catalog.
    const char* before = std::getenv("LANGUAGE");
    if (!s.languageSaved || !before || before != s.setLanguage) {
        s.languageSaved = true;
        s.hadLanguage = before != nullptr;
        s.savedLanguage = before ? before : "";
    }
    setenv("LANGUAGE", code.c_str(), 1);
    s.setLanguage = code;
    ++_nl_msg_cat_cntr;
    ++s.generation;
    s.changed.Emit();
    return true;
}

const std::string& Translator::Language() { return S().language; }

std::string Translator::FromEnvironment() {
    State& s = S();
    const char* language = std::getenv("LANGUAGE");
    // The translator's own setting is not the environment's wish.
    if (s.languageSaved && language && language == s.setLanguage)
        language = s.hadLanguage ? s.savedLanguage.c_str() : nullptr;
    return FromEnvironment(language, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                           std::getenv("LANG"));
}

std::string Translator::FromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang) {
    if (language && *language) {
        std::string list = language;
        size_t at = 0;
        while (at <= list.size()) {
            size_t end = list.find(':', at);
            if (end == std::string::npos) end = list.size();
            std::string code = LanguagePart(list.substr(at, end - at));
            if (Find(code)) return code;
            at = end + 1;
        }
    }
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (!v || !*v) continue;
        std::string code = LanguagePart(v);
        return Find(code) ? code : kEnglish;
    }
    return kEnglish;
}

std::string Translator::Translate(const std::string& msgid) {
    State& s = S();
    if (msgid.empty() || s.language == kEnglish || !s.bound) return msgid;
    return dgettext(kDomain, msgid.c_str());
}

std::string Translator::TranslatePlural(const std::string& singular, const std::string& plural, unsigned long n) {
    State& s = S();
    if (s.language == kEnglish || !s.bound) return n == 1 ? singular : plural;
    return dngettext(kDomain, singular.c_str(), plural.c_str(), n);
}

std::string Translator::Fill(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %N$s / %N$d, or %s / %d.
        size_t j = i + 1;
        size_t index = next;
        bool numbered = false;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
        if (j > i + 1 && j < format.size() && format[j] == '$') {
            index = size_t(std::stoul(format.substr(i + 1, j - i - 1))) - 1;
            numbered = true;
            ++j;
        } else {
            j = i + 1;
        }
        if (j < format.size() && (format[j] == 's' || format[j] == 'd') && index < args.size()) {
            out += args[index];
            if (!numbered) ++next;
            i = j;
        } else {
            out += format[i];
        }
    }
    return out;
}

unsigned Translator::Generation() { return S().generation; }

Signal<>& Translator::Changed() { return S().changed; }

}  // namespace eng
