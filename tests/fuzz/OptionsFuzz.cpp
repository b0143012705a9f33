// Fuzzes the command line: the bytes, split at NUL bytes into arguments, are either options or
// one message saying what is wrong. Nothing may crash, whatever the values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"quillhaven"};
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur += char(data[i]);
        }
    }
    if (!cur.empty()) args.push_back(cur);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    app::Options options;
    std::string error;
    if (!app::ParseOptions(int(args.size()), argv.data(), options, error) && error.empty()) __builtin_trap();
    return 0;
}
