/*
 * Answers the game's questions about the device and carries out its requests through one shared
 * State. Overrides and hooks held there are consulted before the real machine, so /proc, the route
 * tables and SDL are used when none applies. The memory size is read once and kept, while
 * reachability is kept for half a second. An address must pass a character check and a host check
 * before it is recorded and handed to the hook or to SDL.
 */
#include "engine/systems/platform/Platform.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/base/Misuse.h"
#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/systems/platform/NetworkProbe.h"

namespace eng {

namespace {

struct State {
    // Negative means no override; 0 is a valid override.
    int memoryOverride = -1;
    int machineMemory = -2;  // -2: not read yet
    bool offline = false;
    bool forcedOnline = false;
    PlatformKind kind = PlatformKind::Phone;
    Platform::ToastHandler toast;
    Platform::UrlOpener opener;
    std::string lastOpened, lastShared, lastSharedTitle;
    // Reachability is re-read at most twice a second: menus ask for it every frame.
    std::chrono::steady_clock::time_point reachChecked {};
    bool reachable = false;
    bool reachValid = false;
};

// Built on first use, so it is ready even when another file's static initialiser calls Platform.
State& S() {
    static State s;
    return s;
}

bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

int Platform::DeviceMemoryMb() {
    State& s = S();
    if (s.memoryOverride >= 0) return s.memoryOverride;
    if (s.machineMemory == -2) {
        std::ifstream in("/proc/meminfo");
        std::stringstream text;
        text << in.rdbuf();
        s.machineMemory = NetworkProbe::ParseMemTotalMb(text.str());
        if (s.machineMemory < 0) {
            Log::Warning("Platform: cannot read the machine's memory size from /proc/meminfo; reporting 0 MB");
            // Storing 0 in place of the failure value keeps the file from being read again and the
            // warning from repeating on later calls.
            s.machineMemory = 0;
        }
    }
    return s.machineMemory;
}

void Platform::SetDeviceMemoryMb(int mb) { S().memoryOverride = mb < 0 ? -1 : mb; }

bool Platform::IsReachable() {
    State& s = S();
    // Offline is tested before forced online, so it wins when both are set; neither path touches
    // the cached answer.
    if (s.offline) return false;
    if (s.forcedOnline) return true;
    auto now = std::chrono::steady_clock::now();
    // reachValid forces the first read, as the default time point says nothing about whether a
    // check has been made.
    if (!s.reachValid || now - s.reachChecked > std::chrono::milliseconds(500)) {
        s.reachable = NetworkProbe::MachineIsOnline();
        s.reachChecked = now;
        s.reachValid = true;
    }
    return s.reachable;
}

void Platform::SetOffline(bool offline) { S().offline = offline; }
void Platform::SetOnline(bool online) { S().forcedOnline = online; }

// A well-formed http or https address made only of characters that mean nothing to a shell or
// an opener's command line: letters, digits and - . _ ~ : / ? # [ ] @ = + , % (each % starting a
// two-digit escape). Quotes, spaces, $ ( ) ; | & < > ` \ ! * and anything outside ASCII are refused.
bool Platform::IsOpenableUrl(const std::string& url) {
    size_t hostStart;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (url.size() > 2048 || hostStart >= url.size()) return false;
    static const std::string kAllowed = "-._~:/?#[]@=+,%";
    for (size_t i = 0; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (std::isalnum(c)) continue;
        if (kAllowed.find(char(c)) == std::string::npos) return false;
        // Both digits must lie inside the string. With "%4" at the end, i + 2 equals the size and
        // the address is refused before anything past the end is read.
        if (c == '%' && (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
                         !std::isxdigit(static_cast<unsigned char>(url[i + 2]))))
            return false;
    }
    // The host: labels of letters, digits and hyphens joined by dots, then an optional port.
    size_t i = hostStart;
    // Length of the label since the last dot. A dot that finds it at 0 means an empty label, as in
    // "a..b" or a leading dot.
    size_t labelLength = 0;
    for (; i < url.size() && (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '-' || url[i] == '.'); ++i) {
        if (url[i] == '.') {
            if (labelLength == 0) return false;
            labelLength = 0;
        } else {
            ++labelLength;
        }
    }
    // A zero labelLength here means the host ended in a dot. A bracketed IPv6 host stops the loop
    // at its first character, so i == hostStart refuses it.
    if (i == hostStart || labelLength == 0 || url[hostStart] == '-') return false;
    if (i < url.size() && url[i] == ':') {
        const size_t portStart = ++i;
        while (i < url.size() && std::isdigit(static_cast<unsigned char>(url[i]))) ++i;
        // The port needs one to five digits, so "a:" and "a:123456" are refused.
        if (i == portStart || i - portStart > 5) return false;
    }
    // The host must end the address or be followed by a path, query or fragment. This refuses
    // "user@host", where the scan stops at the '@', although that character is allowed later in
    // the address.
    return i == url.size() || url[i] == '/' || url[i] == '?' || url[i] == '#';
}

bool Platform::OpenURL(const std::string& url) {
    State& s = S();
    if (!IsOpenableUrl(url)) {
        Log::Warning("Platform: refused to open \"", url, "\": only http and https addresses are opened");
        return false;
    }
    // Recorded after the check, so a refused address leaves the previous one in place, and before
    // opening, so a failed attempt is still recorded.
    s.lastOpened = url;
    // The hook comes before the window test, so it also runs in headless runs and its result is
    // the caller's answer.
    if (s.opener) return s.opener(url);
    if (!VideoUp()) {
        Log::Info("Platform: open ", url, " (no window: not handed to the desktop)");
        return true;
    }
    // SDL starts the desktop's opener directly with the address as one argument: no shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Platform: could not open ", url, ": ", SDL_GetError());
        return false;
    }
    return true;
}

void Platform::Share(const std::string& url, const std::string& title) {
    State& s = S();
    // Kept before the clipboard is tried, so both values can be read back without a window. The
    // title is recorded and logged but not copied.
    s.lastShared = url;
    s.lastSharedTitle = title;
    if (VideoUp() && SDL_SetClipboardText(url.c_str()) != 0)
        Log::Warning("Platform: could not copy ", url, " to the clipboard: ", SDL_GetError());
    Log::Info("Platform: share \"", title, "\" ", url);
    ShowToast(kShareToast);
}

void Platform::ShowToast(const std::string& message) {
    State& s = S();
    if (s.toast) s.toast(message);
    else Log::Info("Toast: ", message);
}

void Platform::SetToastHandler(ToastHandler handler) { S().toast = std::move(handler); }

void Platform::Quit() {
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "Platform::Quit() with no engine running: nothing to quit")) return;
    SceneContext::Current().RequestQuit();
}

bool Platform::IsPhone() { return S().kind == PlatformKind::Phone; }
bool Platform::IsEditor() { return S().kind == PlatformKind::Editor; }
void Platform::SetPlatform(PlatformKind kind) { S().kind = kind; }
PlatformKind Platform::GetPlatform() { return S().kind; }

// Names are matched exactly, in lower case; an unknown name returns false and leaves kind
// unchanged.
bool Platform::ParsePlatform(const std::string& name, PlatformKind& kind) {
    if (name == "phone") kind = PlatformKind::Phone;
    else if (name == "editor") kind = PlatformKind::Editor;
    else return false;
    return true;
}

void Platform::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }
// These three return references into the shared state, so the text a caller holds changes with the
// next open, share or Reset.
const std::string& Platform::LastOpenedUrl() { return S().lastOpened; }
const std::string& Platform::LastSharedUrl() { return S().lastShared; }
const std::string& Platform::LastSharedTitle() { return S().lastSharedTitle; }

// Replacing the whole state also drops both cached readings, so the next queries read the machine
// again.
void Platform::Reset() { S() = State(); }

}  // namespace eng
