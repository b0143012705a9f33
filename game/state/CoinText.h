#pragma once
// Coin amounts as the interface shows them: whole numbers, digits grouped in threes in the way of
// the language shown (no decimals):
//   English "#,##0": a comma between groups ("1,250", "0", "-3,000");
//   German: a full stop ("1.250", "12.500");
//   Spanish: a full stop from five digits on, four digits ungrouped ("1250", "12.500"), as the
//     language's common usage (and CLDR's minimum grouping) has it;
//   French: a narrow no-break space, U+202F ("1 250"), the typographic norm that also keeps
//     an amount on one line.
// A text that shows an amount makes it again when the language changes (Text::SetTextMaker).
#include <string>

#include "engine/systems/platform/Translator.h"

namespace game {

inline std::string CoinText(long long amount, const std::string& language) {
    std::string separator = ",";
    int minimumDigits = 4;  // the shortest number that is grouped
    if (language == "de") separator = ".";
    else if (language == "es") separator = ".", minimumDigits = 5;
    else if (language == "fr") separator = "\u202f";
    const bool negative = amount < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    std::string digits = std::to_string(v);
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0 && n >= minimumDigits) out += separator;
        out += digits[size_t(i)];
    }
    return negative ? "-" + out : out;
}

inline std::string CoinText(long long amount) { return CoinText(amount, eng::Translator::Language()); }

}  // namespace game
