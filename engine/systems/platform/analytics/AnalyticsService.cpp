/*
 * Stamps named game events with user and session data and appends them to a file as JSON lines.
 * LogEvent first runs Touch, which renews the session if needed, then builds the line and opens
 * the file on first use. Sessions also renew from the focus callback set up in the constructor.
 * Gaps are measured on the engine's real-time clock, while ids and timestamps come from the wall
 * clock. Dependency checks wait in a queue until OnFrameBegin answers them.
 */
#include "engine/systems/platform/analytics/AnalyticsService.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"

namespace eng {

static AnalyticsService* g_analytics = nullptr;

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

namespace {
long long WallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoTime(long long ms) {
    // 1500 ms gives 1 whole second and a remainder of 500, so "1970-01-01T00:00:01.500Z".
    std::time_t secs = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, int(ms % 1000));
    return out;
}
}  // namespace

AnalyticsService::AnalyticsService(SceneContext& engine, std::string dataDir)
    : engine_(engine), dataDir_(std::move(dataDir)) {
    // The newest service becomes the current one and remembers the one it replaced, which the
    // destructor puts back.
    previous_ = g_analytics;
    g_analytics = this;
    engine_.AddModule(this);
    focusConnection_ = engine_.focusChanged.Connect([this](bool focused) {
        double now = engine_.GetClock().RealTime();
        if (!focused) {
            backgroundSince_ = now;
        } else {
            // With no session yet, a return from the background starts none. At the default
            // time-out, 1800 seconds away keeps the session and 1801 replaces it.
            if (backgroundSince_ >= 0 && sessionId_ != 0 && now - backgroundSince_ > sessionTimeout_)
                NewSession();
            backgroundSince_ = -1;
        }
    });
}

AnalyticsService::~AnalyticsService() {
    // The callback captures this, so it must be disconnected before the object goes.
    engine_.focusChanged.Disconnect(focusConnection_);
    engine_.RemoveModule(this);
    if (g_analytics == this) g_analytics = previous_;
    if (fd_ >= 0) ::close(fd_);
}

AnalyticsService* AnalyticsService::Current() { return g_analytics; }

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    if (answer) pendingChecks_.push_back(std::move(answer));
}

void AnalyticsService::OnFrameBegin() {
    if (pendingChecks_.empty()) return;
    // The queue is emptied before the calls, so a callback that asks again is answered next frame
    // and cannot change the list being walked.
    auto checks = std::move(pendingChecks_);
    pendingChecks_.clear();
    for (auto& c : checks) c(dependencyAnswer_);
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties_[name] = value;
}

std::string AnalyticsService::FilePath() const {
    return (std::filesystem::path(dataDir_) / kFileName).string();
}

void AnalyticsService::NewSession() {
    long long id = WallMillis();
    // Ids rise even when the wall clock steps back: after session 5000, a clock at 4000 gives
    // 5001.
    sessionId_ = id > sessionId_ ? id : sessionId_ + 1;
}

void AnalyticsService::Touch() {
    double now = engine_.GetClock().RealTime();
    if (sessionId_ == 0 || now - lastActivity_ > sessionTimeout_) NewSession();
    lastActivity_ = now;
}

void AnalyticsService::LogEvent(const std::string& name) {
    // Leaving before Touch means dropped events neither start a session nor prolong one.
    if (!collectionEnabled_) return;
    try {
        Touch();
        nlohmann::json line = {
            {"time", IsoTime(WallMillis())},
            {"event", name},
            {"user_id", userId_},
            {"session", sessionId_},
            {"user_properties", userProperties_},
        };
        logged_.push_back(name);
        // One failed open ends all further attempts, while names still gather in logged_.
        if (fileFailed_) return;
        if (fd_ < 0) {
            std::error_code ec;
            std::filesystem::create_directories(dataDir_, ec);
            // Never through a link: one planted in the data folder must not get the lines.
            std::string why;
            fd_ = SafeFile::OpenAppend(FilePath(), why);
            if (fd_ < 0) {
                fileFailed_ = true;
                Log::Warning("analytics: cannot write ", FilePath(), " (", why, "); events are not recorded");
                return;
            }
        }
        // dump() escapes line breaks inside strings, so an event stays on one line. It throws on
        // invalid UTF-8, which the catch below turns into a warning.
        const std::string text = line.dump() + '\n';
        // One write per line: with O_APPEND each line lands whole at the end of the file.
        if (::write(fd_, text.data(), text.size()) != ssize_t(text.size()))
            Log::Warning("analytics: event ", name, " not fully written to ", FilePath());
    } catch (const std::exception& e) {
        Log::Warning("analytics: event ", name, " lost: ", e.what());
    }
}

}  // namespace eng
