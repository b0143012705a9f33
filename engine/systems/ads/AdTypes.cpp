/*
 * Turns ad enum values into text and fill words back into values; the words parsed are exactly
 * those AdFillName returns, so a fill value survives the round trip.
 */
#include "engine/systems/ads/AdTypes.h"

namespace eng {

// `out` is written only on a match, so after false it still holds the caller's earlier value.
bool ParseAdFill(const std::string& text, AdFill& out) {
    if (text == "fill") out = AdFill::Fill;
    else if (text == "none") out = AdFill::None;
    else if (text == "fail") out = AdFill::Fail;
    else return false;
    return true;
}

const char* AdFillName(AdFill fill) {
    switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::None: return "none";
    case AdFill::Fail: return "fail";
    }
    return "?";
}

const char* AdPositionName(AdPosition p) {
    switch (p) {
    case AdPosition::Top: return "Top";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::Bottom: return "Bottom";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    }
    return "?";
}

}  // namespace eng
