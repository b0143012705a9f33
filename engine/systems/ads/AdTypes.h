#pragma once
// Plain values of the local ad service: where a banner sits, how big it is, what a load yields.
#include <string>

namespace eng {

// The six banner anchors of the screen.
enum class AdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// Banner size in density-independent points (one point is two pixels of the 1280x720 canvas).
struct AdSize {
    int width = 320;
    int height = 50;
    bool standard = false;  // the service's standard banner, as opposed to a custom size

    static AdSize Banner() { return {320, 50, true}; }
    static AdSize Custom(int w, int h) { return {w, h, false}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the next load of an ad yields: an ad, no ad on offer, or a failed request.
enum class AdFill { Fill, None, Fail };

// "fill", "none", "fail" (the --ads option); false for anything else.
bool ParseAdFill(const std::string& text, AdFill& out);
const char* AdFillName(AdFill fill);
const char* AdPositionName(AdPosition p);

struct AdError {
    int code = 0;           // 3 no fill, 2 network error, 0 internal
    std::string message;
};

struct AdReward {
    std::string type = "Reward";
    double amount = 1;
};

// Where an ad unit is in its life.
enum class AdState { Idle, Loading, Loaded, Failed, Showing, Closed, Destroyed };

}  // namespace eng
