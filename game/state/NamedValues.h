#pragma once
// Named value records: a name with a value and its default, of one type each. The ad manager's
// settings lists are made of them.
#include <string>

namespace game {

struct FloatValues {
    std::string Name;
    float value = 0;
    float defaultValue = 0;
};

struct StringValues {
    std::string Name;
    std::string value;
    std::string defaultValue;
};

struct BoleanValues {
    std::string Name;
    bool value = false;
    bool defaultValue = false;
};

}  // namespace game
