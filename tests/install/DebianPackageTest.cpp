// The Debian package, made as `make package` makes it: it declares the shared libraries the
// binary links (and the font and GL loaders the game opens by name), and the tree it unpacks
// plays level 0 on autopilot from the root folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

TEST(DebianPackage, DeclaresItsLibrariesAndItsTreePlaysLevelZero) {
    testutil::TempDir out;
    auto made = testutil::RunProgram({QH_CPACK_COMMAND, "--config", std::string(QH_BINARY_DIR) + "/CPackConfig.cmake",
                                      "-B", out.Path()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    std::string deb;
    for (auto& e : fs::directory_iterator(out.Path()))
        if (e.path().extension() == ".deb") deb = e.path().string();
    ASSERT_FALSE(deb.empty()) << made.output;
    EXPECT_EQ(fs::path(deb).filename().string().rfind(std::string("quillhaven_") + QH_VERSION_TEXT + "_", 0), 0u) << deb;

    auto depends = testutil::RunProgram({"/usr/bin/dpkg-deb", "--field", deb, "Depends"});
    ASSERT_EQ(depends.exitCode, 0) << depends.output;
    for (const char* p : {"libsdl2-2.0-0", "libbullet", "libsqlite3-0", "libepoxy0", "libstdc++6", "libc6",
                          "fonts-dejavu-core", "libgl1"})
        EXPECT_NE(depends.output.find(p), std::string::npos) << p << " in " << depends.output;

    const std::string root = out / "root";
    auto unpacked = testutil::RunProgram({"/usr/bin/dpkg-deb", "--extract", deb, root});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    EXPECT_TRUE(fs::is_regular_file(root + "/usr/share/applications/" QH_PACKAGE_ID ".desktop"));
    unsetenv("QH_CONTENT_DIR");
    auto r = testutil::RunProgram({root + "/usr/bin/quillhaven", "--headless", "--scene", "GamePlay", "--level", "0",
                                   "--autopilot", "--data-dir", out / "data", "--script",
                                   std::string(QH_SOURCE_DIR) + "/tests/scripts/level0_autopilot.txt"},
                                  {}, "/");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("level0_autopilot.txt: passed"), std::string::npos) << r.output;
}
