#pragma once
// Immediate-mode debug labels: components write lines from OnDebugGui; the renderer draws the
// lines of the current pass in a corner of the screen, and tests read them.
#include <string>
#include <vector>

namespace eng {

class DebugGui {
public:
    static void Label(const std::string& text) { Lines().push_back(text); }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Clear() { Lines().clear(); }
};

}  // namespace eng
