/*
 * Decides reachability and memory size by parsing the text of kernel tables. MachineIsOnline reads
 * the route tables and passes them, with a check of interface flags, to HasDefaultRoute, which
 * stops at the first usable default route. The parsers take plain text, so they run without the
 * real machine's files.
 */
#include "engine/systems/platform/NetworkProbe.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {

// A file that cannot be opened gives an empty string, which the parsers treat as a table with no
// routes.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool AllZero(const std::string& hex) { return !hex.empty() && hex.find_first_not_of('0') == std::string::npos; }

// Text that is not a number gives 0, so an unreadable flags field counts as a route that is down.
unsigned long Hex(const std::string& s) {
    try {
        return std::stoul(s, nullptr, 16);
    } catch (...) {
        return 0;
    }
}

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

}  // namespace

bool NetworkProbe::HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes,
                                   const InterfaceUp& isUp) {
    // IPv4: Iface Destination Gateway Flags RefCnt Use Metric Mask ...  (header line first)
    std::istringstream v4(ipv4Routes);
    std::string line;
    std::getline(v4, line);
    while (std::getline(v4, line)) {
        std::istringstream f(line);
        std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
        if (!(f >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
        // A default route has an all-zero destination and mask; flags "0003" have the up bit set,
        // "0002" do not.
        if (iface == "lo" || !AllZero(dest) || !AllZero(mask) || !(Hex(flags) & kRouteUp)) continue;
        if (isUp(iface)) return true;
    }
    // IPv6: dest prefixlen src srcprefixlen nexthop metric refcnt use flags iface  (no header)
    std::istringstream v6(ipv6Routes);
    while (std::getline(v6, line)) {
        std::istringstream f(line);
        std::string dest, plen, src, splen, nexthop, metric, refcnt, use, flags, iface;
        if (!(f >> dest >> plen >> src >> splen >> nexthop >> metric >> refcnt >> use >> flags >> iface)) continue;
        if (iface == "lo" || !AllZero(dest) || Hex(plen) != 0 || !(Hex(flags) & kRouteUp)) continue;
        if (isUp(iface)) return true;
    }
    return false;
}

bool NetworkProbe::MachineIsOnline() {
    auto isUp = [](const std::string& iface) {
        // The name becomes part of a path, so one that could lead out of /sys/class/net counts as
        // down.
        if (iface.find('/') != std::string::npos || iface.find("..") != std::string::npos) return false;
        std::string flags = ReadText("/sys/class/net/" + iface + "/flags");
        if (flags.empty()) return true;  // no sysfs: the routing table's own "up" flag stands
        return (Hex(flags) & 0x1) != 0;  // IFF_UP
    };
    return HasDefaultRoute(ReadText("/proc/net/route"), ReadText("/proc/net/ipv6_route"), isUp);
}

int NetworkProbe::ParseMemTotalMb(const std::string& meminfo) {
    std::istringstream in(meminfo);
    std::string line;
    while (std::getline(in, line)) {
        // The label must start the line; substr(9) then skips its nine characters.
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream f(line.substr(9));
        long long kb = -1;
        std::string unit;
        if (!(f >> kb) || kb < 0) return -1;
        f >> unit;
        // Whole megabytes, rounded down: 16384000 kB gives 16000.
        if (unit == "kB" || unit.empty()) return static_cast<int>(kb / 1024);
        if (unit == "MB") return static_cast<int>(kb);
        return -1;
    }
    return -1;
}

}  // namespace eng
