/*
 * Runs the level checker as a child process and turns its text output into one sentence for the
 * player. Start ties the child's output to a pipe, Poll drains that pipe without waiting and, at
 * its end, reaps the child and parses the collected text. pid_ above 0 marks a running check, and
 * fd_ is open for just as long. The parsing functions are static and work on a plain string.
 */
#include "game/scenes/editor/CourseCheckRun.h"
#include "engine/systems/platform/Translator.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game {

CourseCheckRun::~CourseCheckRun() {
    // The test matters: kill with -1 would signal every process this user may signal. The waitpid
    // after it reaps the child, so no zombie stays behind.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
}

std::string CourseCheckRun::CheckerPath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the checker is looked for in the current directory.
    return (ec ? std::filesystem::path(".") : exe.parent_path()) / "quillhaven-levelcheck";
}

bool CourseCheckRun::Start(const std::string& checker, const std::string& course, std::string& error) {
    if (pid_ > 0) {
        error = eng::Tr("A check is already running");
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = eng::TrFill("Cannot start the check: %s", {std::strerror(errno)});
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // Error messages share the pipe, so Summary can quote them when the checker fails early.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::vector<std::string> args = {checker, "--no-stuck", course};
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay alive and unchanged until the spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, checker.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or read would never report the end of the
    // output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = eng::TrFill("Cannot start the check: %s", {checker + ": " + std::strerror(rc)});
        return false;
    }
    // Only the read end stops blocking; the checker's own writes still wait when the pipe is full.
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    pid_ = pid;
    fd_ = fds[0];
    out_.clear();
    failedPiece_ = 0;
    return true;
}

bool CourseCheckRun::Poll(std::string& result) {
    if (pid_ <= 0) return false;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            out_.append(buf, size_t(n));
            continue;
        }
        // An empty pipe with the checker still alive gives EAGAIN; the text so far stays in out_
        // for the next call.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;  // more to come
        break;  // the end of its output (or a broken pipe): the checker is done
    }
    close(fd_);
    fd_ = -1;
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    result = Summary(out_);
    failedPiece_ = FailedPiece(out_);
    return true;
}

// Looks only at lines starting with "result " and splits them at blanks, so a value cannot contain
// one. Matching the key together with its "=" keeps "piece" from matching "pieces=2". If the key
// occurs more than once, the last value wins.
std::string CourseCheckRun::ResultValue(const std::string& output, const std::string& key) {
    // The checker's line for programs: "result finished=no ... failure=fell piece=14".
    std::istringstream lines(output);
    std::string line, value;
    while (std::getline(lines, line)) {
        if (line.rfind("result ", 0) != 0) continue;
        std::istringstream words(line.substr(7));
        for (std::string w; words >> w;)
            if (w.size() > key.size() && w.compare(0, key.size() + 1, key + "=") == 0) value = w.substr(key.size() + 1);
    }
    return value;
}

int CourseCheckRun::FailedPiece(const std::string& output) {
    const std::string v = ResultValue(output, "piece");
    // Six digits at most keep std::stoi within int, so it cannot throw; "14" gives 14, while "-1"
    // or "none" gives 0.
    if (v.empty() || v.size() > 6 || v.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(v);
}

std::string CourseCheckRun::Summary(const std::string& output) {
    // The course's row is the last line that starts with blanks: finished, time, checkpoints,
    // lives, coins, difficulty, then the note.
    std::istringstream lines(output);
    std::string line, row, last;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        last = line;
        if (line[0] == ' ') row = line;
    }
    std::istringstream in(row);
    std::string finished, time, checkpoints, lives, coins, difficulty, note;
    // A row that lacks a column or does not open with yes or no is no verdict, so the last
    // non-empty line is shown instead, often the error itself.
    if (row.empty() || !(in >> finished >> time >> checkpoints >> lives >> coins >> difficulty) ||
        (finished != "yes" && finished != "no"))
        return last.empty() ? eng::Tr("The check did not run") : eng::TrFill("The check did not run: %s", {last});
    std::getline(in >> std::ws, note);
    // Hours only when there are any: "01:12" rather than "00:01:12".
    if (time.size() == 8 && time.compare(0, 3, "00:") == 0) time = time.substr(3);
    // Whole sentences for the catalog, so each language can order and inflect them its own way.
    const auto count = [](const std::string& n) { return std::strtoul(n.c_str(), nullptr, 10); };
    // The number only picks the singular or plural form; the sentence shows the text as the
    // checker wrote it.
    if (finished == "yes")
        return eng::Translator::Fill(eng::TrN("Finished in %s, %s life left", "Finished in %s, %s lives left", count(lives)),
                                     {time, lives});
    const std::string cps =
        eng::Translator::Fill(eng::TrN("%s checkpoint", "%s checkpoints", count(checkpoints)), {checkpoints});
    // Where it went wrong, when the checker could tell.
    const std::string piece = std::to_string(FailedPiece(output));
    // A failure word not listed here falls through to the general sentence below, even when the
    // piece is known.
    if (FailedPiece(output) > 0) {
        const std::string failure = ResultValue(output, "failure");
        if (failure == "fell") return eng::TrFill("Fell at piece %s after %s, %s", {piece, time, cps});
        if (failure == "stuck") return eng::TrFill("Got stuck at piece %s after %s, %s", {piece, time, cps});
        if (failure == "timeout") return eng::TrFill("Did not reach the finish in %s; last at piece %s", {time, piece});
    }
    return eng::TrFill("The autopilot did not finish (%s) after %s, %s",
                       {note.empty() ? eng::Tr("stopped") : note, time, cps});
}

}  // namespace game
