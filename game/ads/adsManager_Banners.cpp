// adsManager: the positioned banner, the smart banner and the rectangle banner, each with a
// current view and the predecessor it keeps until the new one has loaded.
#include "engine/base/Log.h"
#include "engine/systems/ads/BannerView.h"
#include "game/ads/adsManager.h"

namespace game {

namespace {
// Destroy ends the view itself, even if another shared_ptr still holds it; reset then drops only
// this reference. An empty pointer is accepted.
void DestroyView(std::shared_ptr<eng::BannerView>& view) {
    if (view) view->Destroy();
    view.reset();
}

// Before a new view is requested, the current one becomes the predecessor (dropping the older
// predecessor); it stays until the new view has loaded or failed.
void KeepAsPredecessor(const std::shared_ptr<eng::BannerView>& current, std::shared_ptr<eng::BannerView>& predecessor) {
    // On the very first request there is nothing to keep. Otherwise both pointers name the same
    // view on return, until the caller stores a new one in the current slot.
    if (!current) return;
    DestroyView(predecessor);
    predecessor = current;
}
}  // namespace

void adsManager::RelayBannerBG(bool on) {
    if (showBannerBG) showBannerBG(on);
}

// --- Positioned banner ---

void adsManager::RequestBannerAd(eng::AdPosition position) {
    // With view A current, a request for B leaves A as predecessor. A request for C before B has
    // answered destroys A and keeps B, so at most two views are held.
    KeepAsPredecessor(myBannerView, tempBannerView);
    isBannerVisible = true;
    // myBannerView is still the old view here, so this must run before Create. A banner at the
    // same position stays up while its replacement loads; one at a different position is hidden at
    // once.
    if (position != BannerAdPosition && myBannerView) myBannerView->Hide();
    BannerAdPosition = position;
    myBannerView = eng::BannerView::Create(BannerAdID, eng::AdSize::Custom(320, 50), position);
    // The handlers are connected before LoadAd so that no load event is missed.
    ConnectBanner(*myBannerView);
    myBannerView->LoadAd();
    // Stays hidden until the onAdLoaded handler shows it, and then only if isBannerVisible is
    // still set.
    myBannerView->Hide();
}

// The positioned and the smart banner answer opening and closing alike.
void adsManager::ConnectOpenedClosed(eng::BannerView& view) {
    view.onAdOpening.Connect([this] {
        eng::Log::Error("B");
        DebugLog("HandleAdOpened event received");
    });
    view.onAdClosed.Connect([this] {
        isGPBannerLoaded = false;
        RelayBannerBG(false);
        eng::Log::Error("A");
        DebugLog("HandleAdClosed event received");
    });
}

void adsManager::ConnectBanner(eng::BannerView& view) {
    // Used only for comparing identity: a view that finishes loading after being replaced must not
    // cause the current one to be shown.
    eng::BannerView* raw = &view;
    view.onAdLoaded.Connect([this, raw] {
        eng::Log::Info("HandleAdLoaded event received");
        DestroyView(tempBannerView);
        if (myBannerView.get() == raw && isBannerVisible) myBannerView->Show();
    });
    view.onAdFailedToLoad.Connect([this](const eng::AdError&) { DestroyView(tempBannerView); });
    ConnectOpenedClosed(view);
}

// This and the five methods below differ only in position. Each does nothing at 1024 MB or less,
// so callers need no memory check of their own.
void adsManager::ShowBannerAdTop() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::Top);
}
void adsManager::ShowBannerAdLeft() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::TopLeft);
}
void adsManager::ShowBannerAdRight() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::TopRight);
}
void adsManager::ShowBannerAdBottom() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::Bottom);
}
void adsManager::ShowBannerAdBottomLeft() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::BottomLeft);
}
void adsManager::ShowBannerAdBottomRight() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAd(eng::AdPosition::BottomRight);
}

void adsManager::HideBannerAd() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    // Clearing the flag also covers a load still in progress, whose handler would otherwise show
    // the banner later. The view is kept, not destroyed.
    isBannerVisible = false;
    if (myBannerView) myBannerView->Hide();
}

// --- Smart banner ---

void adsManager::RequestBannerAdBottom(eng::AdPosition position) {
    // One view slot serves both the top and the bottom smart banner, so BannerAdViewBottom may
    // well sit at the top. BannerAdPosition is shared too: the positioned banner writes it as
    // well.
    KeepAsPredecessor(BannerAdViewBottom, tempGpBannerView);
    if (position != BannerAdPosition && BannerAdViewBottom) BannerAdViewBottom->Hide();
    BannerAdPosition = position;
    BannerAdViewBottom = eng::BannerView::Create(BannerIdGP, eng::AdSize::Banner(), position);
    ConnectSmartBanner(*BannerAdViewBottom);
    BannerAdViewBottom->LoadAd();
    // Show follows the load request directly, whereas the positioned banner waits for its loaded
    // event.
    BannerAdViewBottom->Show();
}

// Keeps isGPBannerLoaded and the registered background callback in step with the ad: both turn on
// when a view loads and off when a load fails or the ad closes.
void adsManager::ConnectSmartBanner(eng::BannerView& view) {
    eng::BannerView* raw = &view;
    view.onAdLoaded.Connect([this, raw] {
        eng::Log::Info("HandleAdLoaded event received");
        DestroyView(tempGpBannerView);
        if (BannerAdViewBottom.get() == raw && isGPBannerVisible) BannerAdViewBottom->Show();
        isGPBannerLoaded = true;
        RelayBannerBG(true);
    });
    view.onAdFailedToLoad.Connect([this](const eng::AdError&) {
        isGPBannerLoaded = false;
        RelayBannerBG(false);
        DestroyView(tempGpBannerView);
    });
    ConnectOpenedClosed(view);
}

// Replaces a banner from ShowBannerGP and the other way round. Going from Top to Bottom changes
// the position, so the old view is hidden before the new one loads.
void adsManager::ShowSmartBanner() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAdBottom(eng::AdPosition::Top);
}
void adsManager::ShowBannerGP() {
    if (MemoryMb() > kMediumMemoryMb) RequestBannerAdBottom(eng::AdPosition::Bottom);
}

void adsManager::HideBannerGP() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    // The loaded handler reads this flag, so a load that finishes after this call does not show
    // the view again.
    isGPBannerVisible = false;
    if (BannerAdViewBottom) BannerAdViewBottom->Hide();
}

// --- Rectangle banner ---

void adsManager::RequestRectBannerAd() {
    // The rectangle has a lower limit than the other banners: a 900 MB device gets this one but
    // not the positioned or smart banner.
    if (MemoryMb() <= kSmallMemoryMb) return;
    KeepAsPredecessor(myRectBannerView, tempRectBannerView);
    isRectBannerAdVisible = true;
    // The position is fixed, so there is no move to check for, and the old rectangle can stay
    // until the new one has loaded.
    myRectBannerView =
        eng::BannerView::Create(RectBannerAdID, eng::AdSize::Custom(240, 200), eng::AdPosition::BottomRight);
    ConnectRectBanner(*myRectBannerView);
    myRectBannerView->LoadAd();
    myRectBannerView->Hide();
}

void adsManager::ConnectRectBanner(eng::BannerView& view) {
    eng::BannerView* raw = &view;
    view.onAdLoaded.Connect([this, raw] {
        eng::Log::Info("HandleAdLoaded event received");
        DestroyView(tempRectBannerView);
        if (myRectBannerView.get() == raw && isRectBannerAdVisible) myRectBannerView->Show();
    });
    view.onAdFailedToLoad.Connect([this](const eng::AdError&) { DestroyView(tempRectBannerView); });
    // Opening and closing are only logged here; the rectangle does not touch the background
    // callback or isGPBannerLoaded.
    view.onAdOpening.Connect([this] { DebugLog("HandleAdOpened event received"); });
    view.onAdClosed.Connect([this] { DebugLog("HandleAdClosed event received"); });
}

// Each call requests a fresh ad, which appears when it has loaded, rather than revealing a view
// that is already there.
void adsManager::ShowRectBannerAd() { RequestRectBannerAd(); }

void adsManager::HideRectBannerAd() {
    if (MemoryMb() <= kSmallMemoryMb) return;
    isRectBannerAdVisible = false;
    if (myRectBannerView) myRectBannerView->Hide();
}

}  // namespace game
