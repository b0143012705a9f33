#pragma once
// Coin amounts as the interface shows them: the pattern "#,##0" — digits in groups of three
// with a comma between groups, no decimals ("1,250", "0", "-3,000").
#include <string>

namespace game {

inline std::string CoinText(long long amount) {
    const bool negative = amount < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    std::string digits = std::to_string(v);
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[size_t(i)];
    }
    return negative ? "-" + out : out;
}

}  // namespace game
