#pragma once
// Thrown by BinaryReader when bytes are not a record it wrote.
#include <stdexcept>
#include <string>

namespace eng {

class SerializationError : public std::runtime_error {
public:
    explicit SerializationError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace eng
