#pragma once
// AnalyticsService: the game's local analytics sink. It answers the dependency check on the game
// thread, keeps the collection switch, user id, user properties and the session (a new session
// starts after the session time-out of inactivity, counted in real time, also across a stay in
// the background), and appends each named event as one JSON line to analytics.jsonl in the data
// folder: {"time": ISO-8601 UTC, "event": name, "user_id": id, "session": id, "user_properties": {...}}.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneContext.h"

namespace eng {

// The answer of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus s);

class AnalyticsService : public EngineModule {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr double kDefaultSessionTimeout = 30 * 60;

    // Events go to `dataDir`/analytics.jsonl (the folder is made when the first event is written).
    AnalyticsService(SceneContext& engine, std::string dataDir);
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // The service of the running game, or null when there is none.
    static AnalyticsService* Current();

    // The answer arrives at the start of the next frame, on the game thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    // What the check answers (tests simulate a device without the service's dependencies).
    void SetDependencyAnswer(DependencyStatus s) { dependencyAnswer_ = s; }

    void SetAnalyticsCollectionEnabled(bool on) { collectionEnabled_ = on; }
    bool CollectionEnabled() const { return collectionEnabled_; }
    void SetUserId(const std::string& id) { userId_ = id; }
    const std::string& UserId() const { return userId_; }
    void SetUserProperty(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    void SetSessionTimeoutDuration(double seconds) { sessionTimeout_ = seconds; }
    double SessionTimeout() const { return sessionTimeout_; }
    long long SessionId() const { return sessionId_; }

    // Appends one line; dropped while collection is off. Never throws.
    void LogEvent(const std::string& name);
    // Events written by this service since it started, oldest first (tests and tools).
    const std::vector<std::string>& Logged() const { return logged_; }
    std::string FilePath() const;

    void OnFrameBegin() override;

private:
    void Touch();  // activity now: starts a new session when the last was too long ago
    void NewSession();

    SceneContext& engine_;
    AnalyticsService* previous_ = nullptr;
    std::string dataDir_;
    int fd_ = -1;  // analytics.jsonl, opened for appending at the first event
    bool fileFailed_ = false;
    DependencyStatus dependencyAnswer_ = DependencyStatus::Available;
    std::vector<std::function<void(DependencyStatus)>> pendingChecks_;
    bool collectionEnabled_ = true;
    std::string userId_;
    std::map<std::string, std::string> userProperties_;
    double sessionTimeout_ = kDefaultSessionTimeout;
    long long sessionId_ = 0;
    double lastActivity_ = 0;
    double backgroundSince_ = -1;
    int focusConnection_ = 0;
    std::vector<std::string> logged_;
};

}  // namespace eng
