/*
 * Writes and reads files in a temporary folder to hold AtomicFile to two promises: a write that
 * succeeds replaces the whole file and leaves nothing beside it, and one that fails leaves the old
 * bytes readable.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/systems/storage/AtomicFile.h"
#include "tests/support/TempDir.h"

using eng::AtomicFile;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    testutil::TempDir dir;
    std::string path = dir / "save.bin";
    std::string error;
    // The long first write matters: writing 3 bytes over 10000 without truncating would leave 9997
    // old bytes behind them.
    ASSERT_TRUE(AtomicFile::Write(path, std::vector<uint8_t>(10000, 1), error)) << error;
    ASSERT_TRUE(AtomicFile::Write(path, {7, 8, 9}, error)) << error;
    std::vector<uint8_t> back;
    ASSERT_TRUE(AtomicFile::Read(path, back, error)) << error;
    EXPECT_EQ(back, (std::vector<uint8_t>{7, 8, 9})) << "the shorter content fully replaces the longer";
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldContent) {
    testutil::TempDir dir;
    std::string path = dir / "save.bin";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, {1, 2, 3}, error));
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(path + ".tmp-" + std::to_string(::getpid()));
    EXPECT_FALSE(AtomicFile::Write(path, {4, 5, 6}, error));
    EXPECT_FALSE(error.empty());
    std::vector<uint8_t> back;
    ASSERT_TRUE(AtomicFile::Read(path, back, error));
    EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
    // A missing file is a failed read, so a caller can tell it from a file that is there but
    // empty.
    EXPECT_FALSE(AtomicFile::Read(dir / "missing", back, error));
}
