// The frame-time record: its summary figures and the JSON it writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/FrameStats.h"
#include "tests/support/TempDir.h"

// Feeds frame times and running wall-clock times, both in seconds, into a fresh record and checks
// the figures that come out in milliseconds. The frame times give the mean, the percentiles and
// the worst frame, while the wall time gives the length of the run and the rate. The same summary
// is then looked for in the JSON text written to disk.
TEST(FrameStatsTest, SummaryUsesNearestRankPercentiles) {
    app::FrameStats stats;
    // 100 frames of 1..100 ms over 2 s of wall time.
    for (int i = 1; i <= 100; ++i) stats.AddFrame(i / 1000.0, 0.02 * i);
    auto s = stats.Summarize();
    EXPECT_EQ(s.frames, 100);
    EXPECT_DOUBLE_EQ(s.seconds, 2.0);
    // The rate is frames over wall time, 100 / 2 s = 50, although the frame times themselves add
    // up to 5.05 s.
    EXPECT_DOUBLE_EQ(s.fps, 50.0);
    EXPECT_NEAR(s.meanMs, 50.5, 1e-9);
    // Nearest rank picks a recorded frame, the 50th of 100, so the median is 50 and not the
    // interpolated 50.5.
    EXPECT_NEAR(s.medianMs, 50, 1e-9);
    EXPECT_NEAR(s.p95Ms, 95, 1e-9);
    EXPECT_NEAR(s.p99Ms, 99, 1e-9);
    EXPECT_NEAR(s.worstMs, 100, 1e-9);
}

TEST(FrameStatsTest, NoFramesIsAllZeroAndOneFrameIsEveryFigure) {
    app::FrameStats none;
    EXPECT_EQ(none.Summarize().frames, 0);
    // With no wall time to divide by, the rate has to come out as a plain 0.
    EXPECT_EQ(none.Summarize().fps, 0);
    app::FrameStats one;
    one.AddFrame(0.004, 0.004);
    auto s = one.Summarize();
    for (double v : {s.meanMs, s.medianMs, s.p95Ms, s.p99Ms, s.worstMs}) EXPECT_NEAR(v, 4, 1e-9);
}

TEST(FrameStatsTest, WritesEveryFieldAndReportsAnUnwritablePath) {
    testutil::TempDir dir;
    app::FrameStats stats;
    stats.AddFrame(0.010, 0.016);
    stats.AddFrame(0.020, 0.033);
    std::string error;
    ASSERT_TRUE(stats.Write(dir / "stats.json", error)) << error;
    std::ifstream in(dir / "stats.json");
    std::stringstream text;
    text << in.rdbuf();
    // Of two frames, 10 and 20 ms, the median is the first (rank 1 of 2) and p95 and p99 round up
    // to the second.
    for (const char* field : {"\"frames\": 2", "\"seconds\"", "\"fps\"", "\"mean\": 15.000", "\"median\": 10.000",
                              "\"p95\": 20.000", "\"p99\": 20.000", "\"worst\": 20.000"})
        EXPECT_NE(text.str().find(field), std::string::npos) << field << " in " << text.str();
    EXPECT_FALSE(stats.Write(dir / "no/such/folder/stats.json", error));
    // The message names the command-line option, so a user can tell which argument held the bad
    // path.
    EXPECT_NE(error.find("--frame-stats"), std::string::npos);
}
