/*
 * Checks the platform services and the network probe without opening a browser or depending on the
 * machine's network. Platform keeps its overrides and hooks in static state, so the tests reset it
 * before and after use, and they replace the URL opener and the toast with lambdas that record
 * what they receive. NetworkProbe is tested as plain text parsing: the tests pass in routing
 * tables and memory reports as strings, along with a function that says whether an interface is
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/platform/NetworkProbe.h"
#include "engine/systems/platform/Platform.h"

using eng::NetworkProbe;
using eng::Platform;

namespace {

class PlatformServices : public ::testing::Test {
protected:
    // Reset on both sides: before, so that a test doesn't depend on what ran earlier, and after,
    // so that its hooks and overrides don't reach later tests.
    void SetUp() override { Platform::Reset(); }
    void TearDown() override { Platform::Reset(); }
};

const char* kV4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

}  // namespace

// The scheme may be in either case, and a host has to follow it. Spaces, line breaks and
// characters with a meaning in a shell are refused even where a URL may contain them, as are user
// names, empty ports, broken percent escapes and hosts with bytes outside ASCII.
TEST_F(PlatformServices, OnlyHttpAndHttpsAddressesAreOpenedAndNeverAnythingElse) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.example.com/store/apps/details?id=com.quillhaven.stunts", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a#b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\"; rm -rf ~", false},
        {" https://example.com", false},
        {"", false},
        {"https://example.com:8080/path?id=1&x=2", false},  // & chains shell commands
        {"https://example.com:8080/path?id=1", true},
        {"https://example.com/%41%2F", true},
        {"https://example.com/it's", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/a;reboot", false},
        {"https://example.com/a|cat", false},
        {"https://example.com/a`id`", false},
        {"https://example.com/a>out", false},
        {"https://example.com/%zz", false},
        {"https://ex\xc3\xa4mple.com/", false},
        {"https://-example.com/", false},
        {"https://example..com/", false},
        {"https://example.com:/", false},
        {"https://user@example.com/", false},
    };
    for (auto& c : cases) {
        std::vector<std::string> handed;
        // Takes the place of the real opener and reports success, so the result of OpenURL depends
        // only on whether the address was accepted.
        Platform::SetUrlOpener([&](const std::string& u) {
            handed.push_back(u);
            return true;
        });
        eng::LogCapture log;
        EXPECT_EQ(Platform::OpenURL(c.url), c.opened) << c.url;
        // Checked besides the return value, because a refused address must not reach the opener at
        // all.
        EXPECT_EQ(handed.size(), c.opened ? 1u : 0u) << c.url;
        if (!c.opened) {
            EXPECT_EQ(log.Count("refused"), 1) << "a refusal is logged: " << c.url;
        }
    }
}

TEST_F(PlatformServices, ShareRecordsTheAddressAndShowsTheToastThroughTheHook) {
    std::vector<std::string> toasts;
    Platform::SetToastHandler([&](const std::string& m) { toasts.push_back(m); });
    Platform::Share("https://example.com/game", "Quillhaven");
    EXPECT_EQ(Platform::LastSharedUrl(), "https://example.com/game");
    EXPECT_EQ(Platform::LastSharedTitle(), "Quillhaven");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Platform::kShareToast);
}

TEST_F(PlatformServices, QuitEndsTheRunningEngine) {
    eng::Engine engine;
    EXPECT_FALSE(engine.QuitRequested());
    // Quit is given no engine; it finds the running one itself.
    Platform::Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(PlatformServices, OverridesReplaceTheMachineValues) {
    // The real value differs between machines, so only its sign can be checked before the
    // override.
    EXPECT_GT(Platform::DeviceMemoryMb(), 0) << "the machine's own memory";
    Platform::SetDeviceMemoryMb(700);
    EXPECT_EQ(Platform::DeviceMemoryMb(), 700);
    Platform::SetOffline(true);
    EXPECT_FALSE(Platform::IsReachable());
    // Phone is the kind in force after a reset.
    EXPECT_TRUE(Platform::IsPhone());
    Platform::SetPlatform(eng::PlatformKind::Editor);
    EXPECT_TRUE(Platform::IsEditor());
    EXPECT_FALSE(Platform::IsPhone());

    eng::PlatformKind k;
    EXPECT_TRUE(Platform::ParsePlatform("phone", k));
    EXPECT_EQ(k, eng::PlatformKind::Phone);
    EXPECT_TRUE(Platform::ParsePlatform("editor", k));
    EXPECT_EQ(k, eng::PlatformKind::Editor);
    // Names are matched exactly, including case.
    EXPECT_FALSE(Platform::ParsePlatform("Phone", k));
    EXPECT_FALSE(Platform::ParsePlatform("tablet", k));
}

TEST(NetworkProbe, ADefaultRouteThroughAnInterfaceThatIsUpMeansReachable) {
    // In these tables a default route has destination and mask zero, and the lowest bit of Flags
    // means that the route is up. The first row here, with flags 0003, qualifies; the second is
    // the local subnet.
    std::string v4Default = std::string(kV4Header) +
                            "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                            "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    std::string v4SubnetOnly = std::string(kV4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // Flags 0002 lacks the lowest bit, so this default route is not in use.
    std::string v4RouteDown = std::string(kV4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    std::string v4OnLoopback = std::string(kV4Header) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
    // In the IPv6 table the two digits after the destination are its prefix length in hex. An
    // all-zero destination with length 00 is the default route; the subnet further down has 40,
    // which is 64 bits.
    std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     wlan0\n";
    // Also a default entry by its destination, but on the loopback interface, which leads nowhere
    // outside the machine.
    std::string v6Unreachable =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
    std::string v6Subnet =
        "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n";
    // These stand in for the interface state of the real machine, so the same table can be tried
    // with its interface up and down.
    auto allUp = [](const std::string&) { return true; };
    auto allDown = [](const std::string&) { return false; };
    struct Case {
        const char* name;
        std::string v4, v6;
        NetworkProbe::InterfaceUp up;
        bool reachable;
    } cases[] = {
        {"IPv4 default route", v4Default, "", allUp, true},
        {"IPv4 default route on a downed interface", v4Default, "", allDown, false},
        {"only the local subnet", v4SubnetOnly, v6Subnet, allUp, false},
        {"default route not up", v4RouteDown, "", allUp, false},
        {"default route on loopback", v4OnLoopback, "", allUp, false},
        {"IPv6 default route only", std::string(kV4Header), v6Default, allUp, true},
        {"IPv6 unreachable default on loopback", std::string(kV4Header), v6Unreachable, allUp, false},
        {"no tables at all", "", "", allUp, false},
        {"garbled tables", "x y\nnot a route\n", "zz\n", allUp, false},
    };
    for (auto& c : cases) EXPECT_EQ(NetworkProbe::HasDefaultRoute(c.v4, c.v6, c.up), c.reachable) << c.name;
}

// The file gives kilobytes, and the division by 1024 drops the remainder: 16303424 / 1024 is
// 15921.3, read as 15921. The entry need not be on the first line, and a missing or non-numeric
// one gives -1.
TEST(NetworkProbe, MemTotalIsReadInMegabytes) {
    struct Case {
        const char* text;
        int mb;
    } cases[] = {
        {"MemTotal:       16303424 kB\nMemFree:         1234 kB\n", 15921},
        {"MemFree: 1 kB\nMemTotal: 1048576 kB\n", 1024},
        {"MemTotal: 1126400 kB\n", 1100},
        {"MemFree: 1 kB\n", -1},
        {"MemTotal: lots\n", -1},
        {"", -1},
    };
    for (auto& c : cases) EXPECT_EQ(NetworkProbe::ParseMemTotalMb(c.text), c.mb) << c.text;
}

TEST(PlatformReachability, ForcedOnlineReportsReachableButOfflineStillWins) {
    // This test doesn't use the fixture, so it resets the shared state itself at both ends.
    Platform::Reset();
    Platform::SetOnline(true);
    EXPECT_TRUE(Platform::IsReachable());
    // The forced online setting is still in place here, so this shows which of the two wins.
    Platform::SetOffline(true);
    EXPECT_FALSE(Platform::IsReachable());
    Platform::Reset();
}
