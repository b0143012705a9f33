/*
 * Maps keys to names and back through one table indexed by the Key value, so the table's order has
 * to match the enum. Looking up a name lowercases it, rewrites aliases such as "enter" to the
 * table's spelling and then scans the table.
 */
#include "engine/systems/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {

namespace {
constexpr std::array<const char*, int(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

const char* KeyName(Key k) {
    int i = int(k);
    return (i >= 0 && i < int(Key::Count)) ? kNames[i] : "Unknown";
}

Key KeyFromName(const std::string& name) {
    std::string n = Lower(name);
    // The table holds digits as bare characters, so "Alpha7" is cut down to "7" here.
    if (n.size() == 6 && n.rfind("alpha", 0) == 0 && std::isdigit((unsigned char)n[5]))
        n = n.substr(5);
    // "UpArrow" becomes "up"; a bare "arrow" is too short to be cut and ends as Unknown.
    if (n.size() > 5 && n.compare(n.size() - 5, 5, "arrow") == 0) n = n.substr(0, n.size() - 5);
    if (n == "enter") n = "return";
    if (n == "esc") n = "escape";
    if (n == "shift") n = "leftshift";
    for (int i = 1; i < int(Key::Count); ++i)
        if (Lower(kNames[i]) == n) return Key(i);
    return Key::Unknown;
}

}  // namespace eng
