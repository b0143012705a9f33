// Checks that two runs of the same window script drew the same pictures: every named PNG in
// the first folder has the size and the pixels of the one in the second. A scripted run steps
// the game on the fixed clock, so the machine's load moves nothing. The one allowance is for the
// software rasteriser's threads: Mesa's llvmpipe splits a frame's tiles among its threads, and
// from run to run a handful of pixels where far-off sea triangles meet the horizon come out
// another colour (up to 5 of a 1280x720 frame seen). So at most one pixel in 20,000 may differ;
// a run stepped one frame (1/60 s) apart differs in hundreds of pixels at the least.
//   shots_match DIR_A DIR_B NAME.png...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::failures;
using shotcheck::Pixels;

namespace {

constexpr long kPixelsPerDifference = 20000;

void Compare(const std::string& a, const std::string& b, const std::string& name) {
    Pixels first, second;
    if (!first.Load((a + "/" + name).c_str(), "FAILED: ") || !second.Load((b + "/" + name).c_str(), "FAILED: ")) {
        ++failures;
        return;
    }
    if (first.w != second.w || first.h != second.h) {
        Check(false, name + ": " + std::to_string(first.w) + "x" + std::to_string(first.h) + " against " +
                         std::to_string(second.w) + "x" + std::to_string(second.h));
        return;
    }
    long differing = 0;
    int largest = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < first.h; ++y)
        for (int x = 0; x < first.w; ++x) {
            const unsigned char* p = first.data + (size_t(y) * first.w + x) * 4;
            const unsigned char* q = second.data + (size_t(y) * first.w + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
            if (d == 0) continue;
            if (differing++ == 0) firstX = x, firstY = y;
            largest = std::max(largest, d);
        }
    const long allowed = long(first.w) * first.h / kPixelsPerDifference;
    std::string what = name + ": " + std::to_string(differing) + " of " + std::to_string(first.w) + "x" +
                       std::to_string(first.h) + " pixels differ (at most " + std::to_string(allowed) + ")";
    if (differing > 0)
        what += ", the first at " + std::to_string(firstX) + "," + std::to_string(firstY) +
                " from the top left, by up to " + std::to_string(largest) + " of 255";
    Check(differing <= allowed, what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: shots_match DIR_A DIR_B NAME.png...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) Compare(argv[1], argv[2], argv[i]);
    return failures ? 1 : 0;
}
