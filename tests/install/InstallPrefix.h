#pragma once
// A fresh installation: `cmake --install` of this build folder into a temporary prefix outside
// it (a copy inside the build folder would read the source tree's content), removed at the end.
#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

struct InstallPrefix {
    testutil::TempDir dir;
    bool ok = false;
    std::string log;

    InstallPrefix() {
        auto r = testutil::RunProgram({QH_CMAKE_COMMAND, "--install", QH_BINARY_DIR, "--prefix", dir.Path()});
        ok = r.exitCode == 0;
        log = r.output;
    }
    std::string operator/(const std::string& relative) const { return dir / relative; }
};

// Width and height from a PNG's header; false when the file is not a PNG.
inline bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    auto be32 = [&](int at) { return int(uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3]); };
    width = be32(16);
    height = be32(20);
    return true;
}
