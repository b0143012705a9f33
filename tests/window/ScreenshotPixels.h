#pragma once
// Shared by the screenshot check programs: a pass/fail line printer and a loaded PNG whose
// pixels are read with y up from the bottom row (the UI's frame). Each check program is its own
// executable and includes this header once, so the image decoder is compiled in here.
#include <cstdio>
#include <set>
#include <string>

#include "engine/base/Math.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace shotcheck {

inline int failures = 0;

// Prints one check's outcome and counts the failures.
inline void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++failures;
}

struct Pixels {
    int w = 0, h = 0;
    unsigned char* data = nullptr;

    Pixels() = default;
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels() {
        if (data) stbi_image_free(data);
    }

    // Reads the PNG as RGBA; on failure prints "<errorPrefix>cannot read PATH" and returns false.
    bool Load(const char* path, const char* errorPrefix = "") {
        int n = 0;
        data = stbi_load(path, &w, &h, &n, 4);
        if (!data) std::fprintf(stderr, "%scannot read %s\n", errorPrefix, path);
        return data != nullptr;
    }

    // x right, y up from the bottom row.
    eng::Color At(int x, int yUp) const {
        const unsigned char* p = data + (size_t(h - 1 - yUp) * w + x) * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    // How many colours (in 16 steps a channel) a grid of every 7th pixel shows: a drawn scene
    // shows dozens, a blank or flat frame a few.
    int DistinctColours() const {
        std::set<int> colours;
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 7) {
                eng::Color c = At(x, y);
                colours.insert(int(c.r * 15) * 256 + int(c.g * 15) * 16 + int(c.b * 15));
            }
        return int(colours.size());
    }
};

// Share of the pixels of a box (every second pixel each way) whose r, g, b pass `test`.
template <class F>
float BoxShare(const Pixels& img, int x0, int y0, int x1, int y1, F test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            eng::Color c = img.At(x, y);
            hits += test(c.r, c.g, c.b) ? 1 : 0;
            ++all;
        }
    return all ? float(hits) / all : 0;
}

}  // namespace shotcheck
