#pragma once
// Runs the game binary (or any program) as a child process, without a shell, and collects its
// exit code and everything it wrote to stdout and stderr.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace testutil {

struct RunResult {
    int exitCode = -1;  // -1 when it did not exit normally (killed by a signal)
    int signal = 0;
    std::string output;  // stdout and stderr, interleaved
};

// `env` entries ("NAME=value") are added to the child's environment; `cwd`, when given, is the
// folder it runs in.
inline RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                            const std::string& cwd = "") {
    RunResult r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
        for (auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.output.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

// Starts a program in the background (its output goes nowhere); the caller waits for or kills it.
inline pid_t SpawnProgram(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

inline std::string GameBinary() { return std::string(QH_BINARY_DIR) + "/quillhaven"; }

}  // namespace testutil
