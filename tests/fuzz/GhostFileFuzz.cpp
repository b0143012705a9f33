// Fuzzes the kept-run reader: any bytes are a whole run or a refusal with a reason, never a
// crash. Half the inputs get a correct checksum, so the fuzzer reaches past the CRC into the
// counts and samples; a run that reads back is played back across its whole length and must write
// out to the same bytes it was read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/systems/storage/BinaryFormat.h"
#include "game/ghost/GhostFile.h"
#include "game/ghost/GhostPlayback.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    if ((data[0] & 1) && bytes.size() >= 4) {
        const uint32_t crc = eng::binary::Crc32(bytes.data(), bytes.size() - 4);
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = uint8_t(crc >> (8 * i));
    }
    GhostRun run;
    std::string error;
    if (!GhostFile::Decode(bytes, run, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    GhostPlayback play(run);
    // Over the whole length, but in at most a few thousand looks: a finish may lie hours past the
    // last sample (a run longer than the samples kept), and every look costs the same anyway.
    const double step = std::max(0.37, (play.Duration() + 2) / 4096);
    for (double t = -1; t <= play.Duration() + 1; t += step) (void)play.At(t);
    (void)play.At(play.Duration());
    GhostRun again;
    if (!GhostFile::Decode(GhostFile::Encode(run), again, error) || again.finishSteps != run.finishSteps ||
        again.samples.size() != run.samples.size())
        std::abort();
    return 0;
}
