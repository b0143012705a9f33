#pragma once
// BannerView: a banner strip of a given size at one of six screen positions. It is on screen
// while it has an ad loaded and is shown.
#include <memory>
#include <string>

#include "engine/systems/ads/AdUnit.h"

namespace eng {

class BannerView : public AdUnit {
public:
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool IsShown() const { return shown_; }
    // Loaded, shown and not destroyed: what the overlay draws.
    bool OnScreen() const { return shown_ && State() == AdState::Loaded; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

    BannerView(const std::string& unitId, AdSize size, AdPosition position)
        : AdUnit(AdFormat::Banner, unitId), size_(size), position_(position) {}

private:
    AdSize size_;
    AdPosition position_;
    bool shown_ = true;  // a new view shows itself once loaded unless hidden
};

}  // namespace eng
