#pragma once
// Parses a JSON data file that may come from anywhere (a careless edit, a hostile download):
// the text is first walked without building anything, so nesting past a limit is refused before
// any recursive copy could overflow the stack, and a failure names where in the document it is
// ("objects[3].position") as well as what is wrong. Numbers too large for a double are reported
// at their field, not thrown.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class BoundedJson {
public:
    struct Failure {
        std::string where;  // the path of the value being read ("" for the top level)
        std::string what;   // "expected ..." text or the parser's own message
    };

    // true with `out` filled; false with `failure` set (and `out` untouched).
    static bool Parse(const std::string& text, int maxDepth, nlohmann::json& out, Failure& failure);
};

}  // namespace eng
