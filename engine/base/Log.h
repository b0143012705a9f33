#pragma once
// The engine's log: levelled lines to stderr, plus sinks that tests attach to capture them.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, const std::string& line);
    template <class... A> static void Debug(const A&... a) { Write(LogLevel::Debug, Str(a...)); }
    template <class... A> static void Info(const A&... a) { Write(LogLevel::Info, Str(a...)); }
    template <class... A> static void Warning(const A&... a) { Write(LogLevel::Warning, Str(a...)); }
    template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Str(a...)); }

    // Lines below this level are not written to stderr (sinks still see every line).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    template <class... A> static std::string Str(const A&... a) {
        std::ostringstream s;
        (s << ... << a);
        return s.str();
    }
};

// Collects every log line written while it lives; tests read `lines`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace eng
