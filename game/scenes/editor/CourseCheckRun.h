#pragma once
// The level checker run on a course in a child process, so the editor keeps drawing and taking
// input while the autopilot drives the course. The editor polls it once a frame.
#include <string>

#include <sys/types.h>

namespace game {

class CourseCheckRun {
public:
    CourseCheckRun() = default;
    CourseCheckRun(const CourseCheckRun&) = delete;
    CourseCheckRun& operator=(const CourseCheckRun&) = delete;
    // A check still running when the editor closes is stopped: its answer has no one to go to.
    ~CourseCheckRun();

    // Starts the checker at `checker` on the course file at `course` (no shell: the path is one
    // argument as it is). false with a message when it cannot start.
    bool Start(const std::string& checker, const std::string& course, std::string& error);
    bool Running() const { return pid_ > 0; }
    // Takes what the checker wrote so far, without waiting. true once it has ended, with
    // `result` the line to show the player.
    bool Poll(std::string& result);

    // The line to show for the checker's output: "Finished in 01:12, 3 lives left", or what
    // stopped the autopilot.
    static std::string Summary(const std::string& output);
    // The piece (counted from 1) where the finished check's drive fell or stuck, 0 when none.
    int FailedPieceOfLastCheck() const { return failedPiece_; }
    // From the checker's output: the value of `key` on its "result" line ("" when absent), and
    // the failed piece (0 when none or unknown).
    static std::string ResultValue(const std::string& output, const std::string& key);
    static int FailedPiece(const std::string& output);
    // The level checker beside the running game's executable.
    static std::string CheckerPath();

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string out_;
    int failedPiece_ = 0;
};

}  // namespace game
