// A purchase, a win and the garage's first visit each land whole. The game is killed at every
// write and right after every sync of the store in turn (a child process per moment), and a
// write or a sync fails at each position in turn: the store that the next launch opens holds
// every change of the event or none, and it is what the game itself read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Toast.h"
#include "game/garage/Roster.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"
#include "tests/scenarios/GarageFixture.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"
#include "tests/support/FaultyStoreFiles.h"
#include "tests/support/TempDir.h"

using namespace game;
using eng::Prefs;
using testutil::FaultyStoreFiles;
using Fault = FaultyStoreFiles::Fault;

namespace {

// "old" (none of the event's keys), "new" (all of them) or "mixed", as the store reads now.
std::string Story(int landed, int total) { return landed == 0 ? "old" : landed == total ? "new" : "mixed"; }

// One event of play: Prepare opens the store in `dir` and sets the scene up, calling `arm`
// right before the event's first write; Act plays it; State reads the store.
struct Event {
    const char* name;
    std::function<void(const std::string& dir, const std::function<void()>& arm)> prepare;
    std::function<void()> act;
    std::function<std::string()> state;
    std::function<void()> teardown;
};

const std::vector<int> kPrices = {0, 100, 250, 400};

Event Purchase() {
    auto engine = std::make_shared<std::unique_ptr<eng::Engine>>();  // the toast needs one
    return {"a purchase",
            [engine](const std::string& dir, const std::function<void()>& arm) {
                *engine = std::make_unique<eng::Engine>();
                Prefs::Open(dir);
                Prefs::SetInt(SaveKeys::TotalCash, 300);
                Prefs::SetInt(SaveKeys::CurrentVehicle, 0);
                arm();
            },
            [] { roster::Buy(2, kPrices, true); },
            [] {
                return Story((Prefs::GetInt(SaveKeys::TotalCash) == 50) + roster::Owned(2) +
                                 (Prefs::GetInt(SaveKeys::CurrentVehicle) == 2),
                             3);
            },
            [engine] { engine->reset(); }};
}

Event Win() {
    auto level = std::make_shared<std::unique_ptr<StuntLevel>>();
    return {"a win",
            [level](const std::string& dir, const std::function<void()>& arm) {
                *level = std::make_unique<StuntLevel>(0, nullptr, [dir] {
                    Prefs::Open(dir);
                    Prefs::SetInt(SaveKeys::TotalCash, 100);
                });
                arm();
            },
            [level] { (*level)->gm->GameComplete(); },
            [] {
                return Story(Prefs::HasKey(SaveKeys::Level(1)) + (Prefs::GetInt(SaveKeys::TotalCash) > 100) +
                                 Prefs::HasKey(SaveKeys::StarLevel(0)),
                             3);
            },
            [level] { level->reset(); }};
}

int FreeOptionKeys() {
    int n = 0;
    for (int kind = 0; kind < carSelection::kKinds; ++kind)
        for (int v = 0; v < CarCount(); ++v)
            for (int k = 0; k < 2; ++k) n += Prefs::GetInt(carSelection::UnlockKey(v, carSelection::Kind(kind), k)) == 1;
    return n;
}

Event FirstGarageVisit() {
    auto garage = std::make_shared<std::unique_ptr<Garage>>();
    return {"the first garage visit",
            [garage](const std::string& dir, const std::function<void()>& arm) {
                *garage = std::make_unique<Garage>([dir, arm] {
                    Prefs::Open(dir);
                    Prefs::SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
                    Prefs::SetInt(SaveKeys::Sound, 1);
                    arm();
                });
            },
            [] {},
            [] { return Story(FreeOptionKeys(), carSelection::kKinds * CarCount() * 2); },
            [garage] { garage->reset(); }};
}

std::vector<Event> Events() { return {Purchase(), Win(), FirstGarageVisit()}; }

}  // namespace

TEST(ProgressLandsWhole, AKillAtAnyWriteOrSyncLeavesAllOfTheEventOrNone) {
    FaultyStoreFiles::Install();
    for (Event& e : Events()) {
        for (Fault fault : {Fault::KillAtWrite, Fault::KillAfterSync}) {
            SCOPED_TRACE(std::string(e.name) + (fault == Fault::KillAtWrite ? ", killed at write " : ", killed after sync "));
            int kills = 0;
            for (int at = 1; at < 400; ++at) {
                SCOPED_TRACE(at);
                testutil::TempDir dir;
                std::fflush(nullptr);
                const pid_t pid = fork();
                ASSERT_GE(pid, 0);
                if (pid == 0) {
                    e.prepare(dir.Path(), [&] { FaultyStoreFiles::Arm(fault, at); });
                    e.act();
                    _exit(e.state() == "new" ? 0 : 3);
                }
                int status = 0;
                waitpid(pid, &status, 0);
                if (WIFEXITED(status)) {
                    EXPECT_EQ(WEXITSTATUS(status), 0) << "the event ran through";
                    break;  // past the event's last write and sync
                }
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
                ++kills;
                eng::LogCapture log;
                Prefs::Open(dir.Path());
                EXPECT_TRUE(log.Lines().empty()) << "opens cleanly: " << log.Lines()[0];
                EXPECT_NE(e.state(), "mixed");
                Prefs::Close();
            }
            EXPECT_GT(kills, 0) << "no kill landed inside the event";
        }
    }
}

TEST(ProgressLandsWhole, AFailedWriteOrSyncChangesNothingAndTheRestartAgrees) {
    FaultyStoreFiles::Install();
    for (Event& e : Events()) {
        for (Fault fault : {Fault::FailWrite, Fault::FailSync}) {
            SCOPED_TRACE(std::string(e.name) + (fault == Fault::FailWrite ? ", failed write " : ", failed sync "));
            int failures = 0;
            for (int at = 1; at < 400; ++at) {
                SCOPED_TRACE(at);
                testutil::TempDir dir;
                e.prepare(dir.Path(), [&] { FaultyStoreFiles::Arm(fault, at); });
                eng::Toast::Show("");
                e.act();
                const bool fired = FaultyStoreFiles::Fired();
                FaultyStoreFiles::Disarm();
                const std::string seen = e.state();
                EXPECT_EQ(seen, fired ? "old" : "new") << "a failure changes nothing, in memory either";
                if (fired && e.name == std::string("a purchase")) {
                    EXPECT_EQ(eng::Toast::Current(), save_notices::kPurchaseNotSaved) << "the player is told";
                }
                e.teardown();
                Prefs::Close();
                Prefs::Open(dir.Path());
                EXPECT_EQ(e.state(), seen) << "the restart reads what the game read";
                Prefs::Close();
                if (!fired) break;
                ++failures;
            }
            EXPECT_GT(failures, 0);
        }
    }
}

// A store left by an interrupted first visit (the marker keys written as 0, other cars' free
// options missing): the next visit writes what is missing, and a visit that finds them all in
// place writes nothing.
TEST(ProgressLandsWhole, AGarageVisitRepairsMissingFreeOptionsAndOtherwiseWritesNothing) {
    testutil::TempDir dir;
    Garage g([&] {
        Prefs::Open(dir.Path());
        Prefs::SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
        for (int kind = 0; kind < carSelection::kKinds; ++kind)
            for (int k = 0; k < 6; ++k) Prefs::SetInt(carSelection::UnlockKey(0, carSelection::Kind(kind), k), 0);
    });
    EXPECT_EQ(FreeOptionKeys(), carSelection::kKinds * CarCount() * 2);
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, carSelection::Kind::Spoiler, 2)), 0) << "still locked";
    const long commits = Prefs::Store().Commits();
    g.Load();
    EXPECT_EQ(Prefs::Store().Commits(), commits) << "every free option in place: nothing written";
    Prefs::Close();
    Prefs::Open(dir.Path());
    EXPECT_EQ(FreeOptionKeys(), carSelection::kKinds * CarCount() * 2);
    Prefs::Close();
}

// A store that cannot be written from the first launch (here its folder is a file): the game
// plays on the first-run values in memory, and says once, not at every menu start, that
// progress will not be saved.
TEST(ProgressLandsWhole, AnUnwritableStorePlaysOnTheFirstRunValuesAndSaysSoOnce) {
    testutil::TempDir base;
    testutil::WriteBytes(base / "data", {'x'});
    eng::LogCapture log;
    MainMenu m([&] { Prefs::Open(base / "data"); });
    ASSERT_FALSE(Prefs::Writable());
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(0)), 1);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Mode(0)), 1);
    EXPECT_TRUE(roster::Owned(0));
    EXPECT_EQ(eng::Toast::Current(), save_notices::kStoreNotWritable);
    // The run goes on in memory: a purchase goes through, without a second notice.
    EXPECT_EQ(roster::Buy(1, kPrices, true), roster::Purchase::Bought);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 0);
    m.Load();
    EXPECT_TRUE(roster::Owned(1));
    EXPECT_EQ(log.Count("toast: " + std::string(save_notices::kStoreNotWritable)), 1);
    Prefs::Close();
}
