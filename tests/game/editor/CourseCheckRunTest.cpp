/*
 * Feeds canned checker output to the static `Summary` and `FailedPiece` and compares the sentence
 * or piece number that comes back, so no checker has to run for those cases. The text is built in
 * the order the parser meets it: two heading lines, the course's row, then in some cases a
 * `result` line, whose failure and piece take precedence over the row's note. A last test goes
 * through `Start` itself with a program that does not exist.
 */
#include "game/scenes/editor/CourseCheckRun.h"

#include <gtest/gtest.h>

namespace {

using game::CourseCheckRun;

// The status line made from the level checker's output for one course.
TEST(CourseCheckRun, SummaryOfTheCheckersRow) {
    // Column titles and the course's path come before the row, so the parser has to get past both
    // lines to find it.
    const std::string header =
        "level  finished  finish time  checkpoints  lives coins got/reach/all difficulty note\n"
        "/data/editor/verify.json\n";
    struct Case {
        std::string row;
        std::string summary;
    };
    // Hours appear only when they are not zero: 00:01:12 becomes 01:12, while 01:02:03 stays
    // whole. A finished row tells the lives left, an unfinished one the checkpoints, and a count
    // of one takes the singular. The note is quoted whole, with its own spaces, semicolon and
    // brackets.
    const Case cases[] = {
        {"       yes       00:01:12     1            3     8/8/8              -          \n",
         "Finished in 01:12, 3 lives left"},
        {"       yes       01:02:03     2            1     0/0/0              -          \n",
         "Finished in 01:02:03, 1 life left"},
        {"       no        00:00:31     1            0     2/8/8              -          failed\n",
         "The autopilot did not finish (failed) after 00:31, 1 checkpoint"},
        {"       no        00:05:00     0            4     0/8/8              -          time out; got stuck (reset offered)\n",
         "The autopilot did not finish (time out; got stuck (reset offered)) after 05:00, 0 checkpoints"},
    };
    for (const Case& c : cases) EXPECT_EQ(CourseCheckRun::Summary(header + c.row), c.summary) << c.row;
    // With the checker's result line, where the drive went wrong.
    const std::string failed = "       no        00:01:07     1            0     0/0/0              -          failed\n";
    // `failure` chooses the wording and `piece` the place; the timeout sentence leaves out the
    // checkpoints. With piece 0, or a piece that is no number such as x9, the sentence falls back
    // to the row's note.
    const Case located[] = {
        {failed + "result finished=no time=67.08 checkpoints=1 lives=0 failure=fell piece=14\n",
         "Fell at piece 14 after 01:07, 1 checkpoint"},
        {failed + "result finished=no time=67.08 checkpoints=1 lives=0 failure=stuck piece=3\n",
         "Got stuck at piece 3 after 01:07, 1 checkpoint"},
        {"       no        00:05:00     0            4     0/8/8              -          time out\n"
         "result finished=no time=300.00 checkpoints=0 lives=4 failure=timeout piece=9\n",
         "Did not reach the finish in 05:00; last at piece 9"},
        // No piece known (a level made elsewhere): the checker's note.
        {failed + "result finished=no time=67.08 checkpoints=1 lives=0 failure=fell piece=0\n",
         "The autopilot did not finish (failed) after 01:07, 1 checkpoint"},
        {failed + "result finished=no failure=fell piece=x9\n", "The autopilot did not finish (failed) after 01:07, 1 checkpoint"},
    };
    for (const Case& c : located) EXPECT_EQ(CourseCheckRun::Summary(header + c.row), c.summary) << c.row;
    EXPECT_EQ(CourseCheckRun::FailedPiece(header + located[0].row), 14);
    // Without a result line the answer is 0, the same value that stands for no known piece.
    EXPECT_EQ(CourseCheckRun::FailedPiece(header + failed), 0);
    // No row at all: the checker's last words are shown.
    EXPECT_EQ(CourseCheckRun::Summary("quillhaven-levelcheck: bad file\n"), "The check did not run: quillhaven-levelcheck: bad file");
    // With no output there are no last words to quote, so the colon goes too.
    EXPECT_EQ(CourseCheckRun::Summary(""), "The check did not run");
}

// A checker that cannot be started is a message, not a hang.
TEST(CourseCheckRun, MissingCheckerIsReported) {
    CourseCheckRun run;
    std::string error;
    EXPECT_FALSE(run.Start("/nonexistent/quillhaven-levelcheck", "/nonexistent/course.json", error));
    // A caller that waits while the run is going must not be left waiting after a failed start.
    EXPECT_FALSE(run.Running());
    EXPECT_NE(error.find("Cannot start the check"), std::string::npos) << error;
}

}  // namespace
