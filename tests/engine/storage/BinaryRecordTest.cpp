/*
 * Builds small records with BinaryWriter, damages some of them, and checks what BinaryReader
 * returns or refuses. Damage comes in two layers: raw cuts and flips that leave the checksum
 * stale, then edits sealed again with a correct checksum, which only the structural checks can
 * catch. In both layers the refusal is expected from the reader's constructor, before a field is
 * asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/systems/storage/BinaryFormat.h"
#include "engine/systems/storage/BinaryReader.h"
#include "engine/systems/storage/BinaryWriter.h"

using eng::BinaryReader;
using eng::BinaryWriter;
using eng::SerializationError;

namespace {

// One field of each kind. The explicit length 5 lets the string hold a zero byte, where a plain C
// string would end: in UTF-8 the five bytes are Z, o, two for ë, and the zero.
std::vector<uint8_t> Sample() {
    return BinaryWriter("Sample", 3)
        .Int("count", -123456)
        .Float("speed", 12.5f)
        .Bool("on", true)
        .String("name", std::string("Zoë\0x", 5))
        .Finish();
}

// Re-seals hand-edited bytes with a valid checksum, so only the edit itself is under test.
std::vector<uint8_t> Reseal(std::vector<uint8_t> b) {
    // The last four bytes are the old checksum, so the input must hold at least four.
    b.resize(b.size() - 4);
    uint32_t crc = eng::binary::Crc32(b.data(), b.size());
    // The checksum is stored low byte first: 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return b;
}

}  // namespace

TEST(BinaryRecord, FieldsReadBackWithTheirTypeAndVersion) {
    BinaryReader r(Sample());
    EXPECT_EQ(r.TypeName(), "Sample");
    EXPECT_EQ(r.RecordVersion(), 3);
    EXPECT_EQ(r.Int("count"), -123456);
    EXPECT_FLOAT_EQ(r.Float("speed"), 12.5f);
    EXPECT_TRUE(r.Bool("on"));
    EXPECT_EQ(r.String("name"), std::string("Zoë\0x", 5));
    EXPECT_EQ(r.Int("missing", 77), 77) << "a field a newer writer added reads as its default";
    EXPECT_THROW(r.String("count"), SerializationError) << "a field of another kind is not silently converted";
    EXPECT_FALSE(r.IsEmptyRecord());
    EXPECT_TRUE(BinaryReader(BinaryWriter("", 0).Finish()).IsEmptyRecord());
}

TEST(BinaryRecord, EveryCutOffOrFlippedByteIsRejected) {
    const auto good = Sample();
    // Stops one short of the full length, because the uncut record is valid.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_THROW(BinaryReader{cut}, SerializationError) << "cut to " << n << " bytes";
    }
    for (size_t i = 0; i < good.size(); ++i) {
        auto flipped = good;
        flipped[i] ^= 0x10;
        EXPECT_THROW(BinaryReader{flipped}, SerializationError) << "byte " << i << " flipped";
    }
}

TEST(BinaryRecord, WellSealedButMalformedContentIsRejected) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> bytes;
    } cases[] = {
        {"a newer format version", [] {
             auto b = BinaryWriter("T", 1).Int("a", 1).Finish();
             // Index 4 is the first byte after the four-byte magic, where the format number
             // starts.
             b[4] = 2;
             return Reseal(b);
         }},
        {"a byte after the last field", [] {
             auto b = BinaryWriter("T", 1).Int("a", 1).Finish();
             // Goes in just before the checksum, so the extra byte counts as content.
             b.insert(b.end() - 4, 0);
             return Reseal(b);
         }},
        {"a field count past the fields", [] {
             auto b = BinaryWriter("T", 1).Int("a", 1).Finish();
             b[4 + 2 + 2 + 1 + 2] = 2;  // after magic, format, type length, "T", record version
             return Reseal(b);
         }},
        {"an unknown field kind", [] {
             auto b = BinaryWriter("T", 1).Int("a", 1).Finish();
             // The count starts at index 11; its two bytes and two more for the name lead to the
             // kind at 15.
             b[4 + 2 + 2 + 1 + 2 + 2 + 1 + 1] = 99;
             return Reseal(b);
         }},
        {"the same field twice", [] { return BinaryWriter("T", 1).Int("a", 1).Int("a", 2).Finish(); }},
        {"a bool that is neither 0 nor 1", [] {
             auto b = BinaryWriter("T", 1).Bool("a", true).Finish();
             // The bool is the last field, so its value sits right before the four checksum bytes.
             b[b.size() - 5] = 7;
             return Reseal(b);
         }},
        {"text that is not a record", [] {
             std::string s = "is1st=10\nPlayerAge=27\n";
             return std::vector<uint8_t>(s.begin(), s.end());
         }},
    };
    for (auto& c : cases) EXPECT_THROW(BinaryReader{c.bytes()}, SerializationError) << c.name;
}
