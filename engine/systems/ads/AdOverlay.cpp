/*
 * Draws the ad service's current state on a canvas of its own: one full-screen page and a pool of
 * banner strips. Create builds the page once and leaves it hidden; Refresh then reads the service
 * and shows, fills or hides what exists, adding strips when more banners are on screen than
 * before. The overlay decides nothing about ads itself, and button and banner rectangles come from
 * AdService.
 */
#include "engine/systems/ads/AdOverlay.h"

#include <cmath>

#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/scene/Scene.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/UiFactory.h"

namespace eng {

namespace {
// The service's rectangles have their origin at the canvas's top left.
void PlaceTopLeft(GameObject& o, const AdRect& r) {
    // The anchor {0, 1} is the top left corner with y pointing up, so the service's downward y is
    // negated: a rectangle at (20, 30) is placed at (20, -30).
    o.GetComponent<RectTransform>()->Place({0, 1}, {r.x, -r.y}, {r.w, r.h});
}
}  // namespace

AdOverlay* AdOverlay::Create(Scene& scene) {
    GameObject* canvas = UiFactory::Canvas(scene, "AdOverlay", kSortingOrder);
    auto* overlay = canvas->AddComponent<AdOverlay>();
    Transform& root = canvas->transform();

    GameObject* page = UiFactory::Backdrop(root, "AdPage", {0.05f, 0.06f, 0.09f, 0.97f});
    UiFactory::Panel(page->transform(), "AdCard", {0.5f, 0.5f}, {0, 20}, {760, 380}, {0.16f, 0.42f, 0.78f, 1});
    GameObject* title = UiFactory::Label(page->transform(), "AdTitle", "Advertisement", 44, {0.5f, 0.5f},
                                         {0, 90}, {700, 60});
    UiFactory::Label(page->transform(), "AdBody", "Quillhaven - drive the skies", 30, {0.5f, 0.5f}, {0, 10},
                     {700, 50});
    GameObject* countdown = UiFactory::Label(page->transform(), "AdCountdown", "", 30, {0.5f, 0.5f}, {0, -80},
                                             {700, 50}, {1, 0.85f, 0.3f, 1});
    GameObject* close = UiFactory::Panel(page->transform(), "AdClose", {0, 1}, {0, 0}, {72, 72},
                                         {0.9f, 0.9f, 0.9f, 1});
    UiFactory::Label(close->transform(), "Text", "X", 40, {0.5f, 0.5f}, {0, 0}, {72, 72}, {0.1f, 0.1f, 0.1f, 1});
    // The panel was made at a provisional position; its final rectangle is the service's, so the
    // drawn button matches the area the service reports. The skip button below is placed the same
    // way.
    PlaceTopLeft(*close, AdService::CloseButtonRect());
    GameObject* skip = UiFactory::Panel(page->transform(), "AdSkip", {0, 1}, {0, 0}, {192, 64},
                                        {0.3f, 0.3f, 0.35f, 1});
    UiFactory::Label(skip->transform(), "Text", "Skip video", 28, {0.5f, 0.5f}, {0, 0}, {192, 64});
    PlaceTopLeft(*skip, AdService::SkipButtonRect());

    overlay->page = page;
    overlay->title = title->GetComponent<Text>();
    overlay->countdown = countdown->GetComponent<Text>();
    overlay->closeButton = close;
    overlay->skipButton = skip;
    // Stays hidden until a Refresh finds a full-screen ad.
    page->SetActive(false);
    return overlay;
}

GameObject* AdOverlay::BannerStrip(size_t index) {
    // Creates every strip up to `index`, so asking for index 2 of an empty pool makes three.
    // Strips are kept and reused by later refreshes.
    while (banners.size() <= index) {
        GameObject* strip = UiFactory::Panel(gameObject().transform(), "AdBanner", {0, 1}, {0, 0}, {640, 100},
                                             {0.95f, 0.95f, 0.92f, 1}, "");
        UiFactory::Label(strip->transform(), "Text", "Ad  |  Quillhaven", 30, {0.5f, 0.5f}, {0, 0}, {600, 90},
                         {0.15f, 0.15f, 0.2f, 1});
        strip->GetComponentInChildren<Text>()->outline = false;
        banners.emplace_back(strip);
    }
    return banners[index].Get();
}

void AdOverlay::Refresh() {
    AdService* ads = AdService::Current();
    // Without a service both this view and the banner list below are empty, so the same code hides
    // the page and all strips.
    auto view = ads ? ads->FullScreen() : std::nullopt;
    if (page) {
        page->SetActive(bool(view));
        if (view) {
            bool rewarded = view->format == AdFormat::Rewarded;
            if (title) title->SetTextId(rewarded ? TrMark("Rewarded video") : TrMark("Advertisement"));
            // Blank for formats other than rewarded. The seconds are rounded up: 4.2 left shows 5,
            // and 0.3 still shows 1, so 0 is not shown while time remains.
            if (countdown)
                countdown->SetText(!rewarded ? ""
                                   : view->rewardEarned ? Tr("Reward earned!")
                                                        : TrFill("Reward in %d", {std::to_string(int(std::ceil(view->countdown)))}));
            if (closeButton) closeButton->SetActive(view->closeVisible);
            // Skipping is offered only while a rewarded ad's reward is still to be earned.
            if (skipButton) skipButton->SetActive(rewarded && !view->rewardEarned);
        }
    }
    std::vector<BannerView*> onScreen = ads ? ads->BannersOnScreen() : std::vector<BannerView*>{};
    for (size_t i = 0; i < onScreen.size(); ++i) {
        GameObject* strip = BannerStrip(i);
        // Strips are matched to banners by list position, not identity, so each one is placed anew
        // on every refresh.
        PlaceTopLeft(*strip, AdService::BannerRect(onScreen[i]->Position(), onScreen[i]->Size()));
        strip->SetActive(true);
    }
    // Hides the strips left over from a busier refresh: with three pooled and one banner on
    // screen, strips 1 and 2 go.
    for (size_t i = onScreen.size(); i < banners.size(); ++i)
        if (banners[i]) banners[i]->SetActive(false);
}

}  // namespace eng
