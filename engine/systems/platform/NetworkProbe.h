#pragma once
// NetworkProbe: whether this machine could reach the network, found without sending anything —
// a default route (IPv4 or IPv6) through an interface that is up, other than loopback.
#include <functional>
#include <string>

namespace eng {

class NetworkProbe {
public:
    using InterfaceUp = std::function<bool(const std::string& iface)>;

    // From the text of /proc/net/route and /proc/net/ipv6_route.
    static bool HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes,
                                const InterfaceUp& isUp);
    // The machine's own tables and interface flags.
    static bool MachineIsOnline();
    // MemTotal of /proc/meminfo text in MB, or -1 when it has none.
    static int ParseMemTotalMb(const std::string& meminfo);
};

}  // namespace eng
