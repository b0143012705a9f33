#pragma once
// Platform: what the game asks of the device — memory size, network reachability, opening a web
// address, sharing one, showing a short message, quitting, and which platform the build plays
// (the phone by default, or the editor's off-phone paths). The app's options set the overrides.
#include <functional>
#include <string>

#include "engine/systems/platform/Translator.h"

namespace eng {

enum class PlatformKind { Phone, Editor };

class Platform {
public:
    using ToastHandler = std::function<void(const std::string&)>;
    using UrlOpener = std::function<bool(const std::string&)>;

    // The machine's memory in MB (MemTotal), unless SetDeviceMemoryMb gave a value.
    static int DeviceMemoryMb();
    static void SetDeviceMemoryMb(int mb);  // < 0: the machine's own again

    // A default route through an interface that is up; always false after SetOffline(true).
    static bool IsReachable();
    static void SetOffline(bool offline);
    // Reports the network as reachable whatever the machine's routes (runs that must not depend
    // on the machine they are on: tests, recorded demos). Offline still wins.
    static void SetOnline(bool online);

    // Opens an http or https address in the desktop's browser (through SDL, never a shell).
    // Anything else is refused with a log line; false then, or when the opener fails.
    static bool OpenURL(const std::string& url);
    // Only http:// and https:// addresses with a host and no spaces or control characters.
    static bool IsOpenableUrl(const std::string& url);

    // Shares an address: it goes to the clipboard (when a window is up) and a toast says so.
    static void Share(const std::string& url, const std::string& title);
    static constexpr const char* kShareToast = TrMark("Link copied to the clipboard");

    // A short message on screen; the UI connects the handler (without one it goes to the log).
    static void ShowToast(const std::string& message);
    static void SetToastHandler(ToastHandler handler);

    // Ends the program at the end of the current frame.
    static void Quit();

    static bool IsPhone();
    static bool IsEditor();
    static void SetPlatform(PlatformKind kind);
    static PlatformKind GetPlatform();
    // "phone" or "editor".
    static bool ParsePlatform(const std::string& name, PlatformKind& kind);

    // Test and headless hooks. Without a window, addresses are not handed to SDL: they are
    // recorded (LastOpenedUrl) and logged. SetUrlOpener replaces the opener entirely.
    static void SetUrlOpener(UrlOpener opener);
    static const std::string& LastOpenedUrl();
    static const std::string& LastSharedUrl();
    static const std::string& LastSharedTitle();
    // Back to the defaults: machine memory, real reachability, phone, no hooks, nothing recorded.
    static void Reset();
};

}  // namespace eng
