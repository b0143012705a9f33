// Fuzzes the input-script parser: any text is either a script or one "line: what is wrong".
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Script script;
    std::string error;
    const bool ok = app::ParseScript(std::string(reinterpret_cast<const char*>(data), size), script, error);
    if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
