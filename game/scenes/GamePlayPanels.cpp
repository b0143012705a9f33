// The panels in front of the level: completion (win, success and star stages), failure, pause,
// revive with its decline button, loading, and the gift-car panel.
#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/anim/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/DeactivateRevivePanel.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/HandlePauseActivity.h"
#include "game/stunt/giftCarEnabler.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;

namespace {
// The alpha of 0.55 leaves the level visible behind an open panel, while kCard at 0.94 is nearly
// opaque. BuildGift takes kCard's colour but sets its alpha to 1, so a change of the card colour
// reaches the gift card too.
const Color kDim{0, 0, 0, 0.55f};
const Color kCard{0.07f, 0.1f, 0.2f, 0.94f};
const Color kOrange{0.98f, 0.62f, 0.12f, 1};
const Color kGreen{0.2f, 0.78f, 0.35f, 1};
const Color kBlue{0.16f, 0.5f, 0.95f, 1};
const Color kRed{0.9f, 0.25f, 0.25f, 1};
const Color kGold{1, 0.82f, 0.15f, 1};

// Makes the common base of the overlay panels. Stretch makes the panel follow its canvas, and the
// dim backdrop goes in first so that what the caller adds later lies over it. The panel is
// returned inactive, so callers fill it while it is hidden and must hand it to whatever will show
// it.
eng::GameObject* FullPanel(eng::Transform& canvas, const std::string& name) {
    eng::GameObject* p = UiFactory::Widget(canvas, name, {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    p->GetComponent<eng::RectTransform>()->Stretch();
    UiFactory::Backdrop(p->transform(), "Dim", kDim);
    p->SetActive(false);
    return p;
}

// Places an outlined label by its height from the parent's centre, positive being up. In the
// success card, 420 high, a title at y 130 has its centre 80 below the top edge (210 - 130).
eng::Text* Title(eng::Transform& parent, const std::string& name, const std::string& text, float y, float size = 54,
                 Color color = Color::White()) {
    auto* t = UiFactory::Label(parent, name, text, size, {0.5f, 0.5f}, {0, y}, {760, 80}, color)->GetComponent<eng::Text>();
    t->outline = true;
    return t;
}

// The method string does double duty: it names the button object and is the controller method the
// press is bound to. Names therefore repeat between panels (OnBtn_Home sits in three of them), so
// a search by name has to start from the right card.
eng::GameObject* Btn(eng::Transform& parent, GameManager& gm, const std::string& method, const std::string& label,
                     Vec2 pos, Color color, const std::string& icon, Vec2 size = {220, 84}) {
    eng::GameObject* b = UiFactory::Button(parent, method, label, {0.5f, 0.5f}, pos, size, color, icon);
    b->GetComponent<eng::Button>()->Bind(&gm, method);
    return b;
}

// One score line of the star stage: a caption and its value text.
eng::Text* ScoreLine(eng::Transform& parent, const std::string& field, const std::string& caption, float y) {
    // Both boxes are centred on their x: the caption spans -270 to 30 and the value 80 to 260,
    // which leaves 50 units between them. The value's object takes the plain field name and the
    // caption adds a suffix, so the two stay distinct.
    UiFactory::Label(parent, field + "Caption", caption, 30, {0.5f, 0.5f}, {-120, y}, {300, 44}, Color::White(),
                     eng::TextAnchor::MiddleLeft);
    auto* t = UiFactory::Label(parent, field, "0", 30, {0.5f, 0.5f}, {170, y}, {180, 44}, kGold,
                               eng::TextAnchor::MiddleRight)->GetComponent<eng::Text>();
    t->outline = true;
    return t;
}

// Builds the three stages as siblings in one panel, each hidden on its own as well as by the
// panel. Showing the panel alone gives just the dimmed level; a stage has to be activated too.
void BuildComplete(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = FullPanel(c, "Complete_Panel");
    gm.Complete_Panel = panel;
    // Created before the stages because the CONTINUE button further down is bound to it.
    auto* gift = panel->AddComponent<giftCarEnabler>();
    eng::Transform& p = panel->transform();

    eng::GameObject* win = UiFactory::Widget(p, "win", {0.5f, 0.5f}, {0, 0}, {900, 300});
    Title(win->transform(), "WinText", "LEVEL COMPLETE!", 20, 72, kGold);
    Title(win->transform(), "WinSub", "What a landing!", -60, 36);
    win->SetActive(false);
    gm.win = win;

    eng::GameObject* success = UiFactory::Panel(p, "success", {0.5f, 0.5f}, {0, 0}, {700, 420}, kCard);
    Title(success->transform(), "SuccessTitle", "WELL DONE", 130, 56, kGold);
    Title(success->transform(), "SuccessSub", "The course is yours.", 40, 32);
    eng::GameObject* cont = Btn(success->transform(), gm, "OnBtn_ContinueCmplt", "CONTINUE", {0, -110}, kGreen, "check", {300, 90});
    // This comes on top of the Bind that Btn has already made to the controller's
    // OnBtn_ContinueCmplt, and ties the button to the gift check as well.
    cont->GetComponent<eng::Button>()->Bind(gift, "CheckForGiftCar");
    success->SetActive(false);
    gm.success = success;

    eng::GameObject* star = UiFactory::Panel(p, "Star", {0.5f, 0.5f}, {0, 0}, {760, 600}, kCard);
    eng::Transform& s = star->transform();
    for (int i = 0; i < 3; ++i) {
        // The grey slot and the gold star share one place, at x -130, 0 and 130. The gold one is
        // added second and starts hidden, so a star not earned leaves its grey slot in view.
        // starObjs is filled from left to right.
        eng::GameObject* back = UiFactory::Widget(s, "StarSlot" + std::to_string(i), {0.5f, 0.5f}, {-130 + i * 130.0f, 220}, {110, 110});
        back->AddComponent<eng::Image>(Color{0.25f, 0.25f, 0.3f, 1}, "star");
        eng::GameObject* on = UiFactory::Widget(s, "Star" + std::to_string(i), {0.5f, 0.5f}, {-130 + i * 130.0f, 220}, {110, 110});
        on->AddComponent<eng::Image>(kGold, "star");
        on->SetActive(false);
        gm.starObjs.push_back(on);
    }
    gm.starsText = Title(s, "starsText", "", 130, 40);
    gm.timeTxt = ScoreLine(s, "timeTxt", "Time bonus", 60);
    gm.checkPointTxt = ScoreLine(s, "checkPointTxt", "Checkpoints", 14);
    gm.NoCrashTxt = ScoreLine(s, "NoCrashTxt", "No crash", -32);
    // The sum is paid into the purse: said in words and with the coin beside it.
    gm.totalTxt = ScoreLine(s, "totalTxt", "Coins earned", -84);
    // The value box of the line ends at x 260 and the coin spans 266 to 306, so it stands just
    // right of the number. A change to ScoreLine's layout has to move it too.
    eng::GameObject* coin = UiFactory::Widget(s, "totalCoin", {0.5f, 0.5f}, {286, -84}, {40, 40});
    coin->AddComponent<eng::Image>(kGold, "coin")->raycastTarget = false;
    Btn(s, gm, "OnBtn_Home", "", {-210, -210}, kBlue, "home", {110, 90});
    Btn(s, gm, "OnBtn_Restart", "", {-80, -210}, kBlue, "retry", {110, 90});
    Btn(s, gm, "OnBtn_Next", "NEXT", {130, -210}, kGreen, "play", {260, 90});
    star->SetActive(false);
    gm.Star = star;
}

// Unlike the completion panel this has no stages: the card stays active inside the hidden panel,
// so showing the panel shows everything. The button row is tight, with RETRY ending at x 90 and
// SKIP starting at 100.
void BuildFail(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = FullPanel(c, "Fail_Panel");
    gm.Fail_Panel = panel;
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {700, 420}, kCard);
    Title(card->transform(), "FailTitle", "LEVEL FAILED", 120, 60, kRed);
    Title(card->transform(), "FailSub", "Out of lives. Try again?", 40, 32);
    Btn(card->transform(), gm, "OnBtn_Home", "", {-200, -100}, kBlue, "home", {110, 90});
    Btn(card->transform(), gm, "OnBtn_Restart", "RETRY", {-20, -100}, kGreen, "retry", {220, 90});
    Btn(card->transform(), gm, "OnBtn_SkipLevel", "SKIP", {190, -100}, kOrange, "arrow", {180, 90});
}

void BuildPause(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = FullPanel(c, "Pasue_Panel");
    gm.Pasue_Panel = panel;
    auto* hpa = panel->AddComponent<HandlePauseActivity>();
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {640, 440}, kCard);
    Title(card->transform(), "PauseTitle", "PAUSED", 140, 60);
    Btn(card->transform(), gm, "OnBtn_Resume", "RESUME", {0, 30}, kGreen, "play", {320, 90});
    Btn(card->transform(), gm, "OnBtn_Restart", "RESTART", {0, -75}, kBlue, "retry", {320, 80});
    Btn(card->transform(), gm, "OnBtn_Home", "HOME", {0, -170}, kOrange, "home", {320, 80});
    // Anchored to the bottom edge of the panel, not to the card, and 20 units above that edge. It
    // starts hidden and is handed to HandlePauseActivity alone; the controller gets no pointer to
    // it.
    eng::GameObject* native = UiFactory::Panel(panel->transform(), "pauseNative", {0.5f, 0}, {0, 20}, {640, 90},
                                               Color{1, 1, 1, 0.12f});
    native->SetActive(false);
    hpa->pauseNative = native;
}

void BuildRevive(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = FullPanel(c, "Revive_Panel");
    gm.Revive_Panel = panel;
    panel->AddComponent<DeactivateRevivePanel>();
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {700, 440}, kCard);
    Title(card->transform(), "ReviveTitle", "KEEP GOING?", 140, 60, kGold);
    Title(card->transform(), "ReviveSub", "Watch a video to drive on from your checkpoint.", 60, 28);
    Btn(card->transform(), gm, "WatchAdToRevive", "REVIVE", {0, -50}, kGreen, "play", {340, 96});
    // Made without Btn because its object name differs from the method it calls. The controller
    // keeps the whole object, not just the button component.
    eng::GameObject* no = UiFactory::Button(card->transform(), "NothanksButton", "No thanks", {0.5f, 0.5f}, {0, -160},
                                            {240, 64}, Color{0.35f, 0.35f, 0.4f, 1});
    no->GetComponent<eng::Button>()->Bind(&gm, "CloseRevival");
    gm.NothanksButton = no;

    // The offer runs out: a bar empties over 10 s, then the panel's animation ends the offer.
    UiFactory::Panel(card->transform(), "ReviveTimerBack", {0.5f, 0.5f}, {0, -215}, {520, 16}, Color{1, 1, 1, 0.15f}, "");
    eng::GameObject* bar = UiFactory::Widget(card->transform(), "ReviveTimer", {0.5f, 0.5f}, {0, -215}, {520, 16});
    auto* fill = bar->AddComponent<eng::Image>(kGold);
    // The Filled type lets the clip's fillAmount curve shorten the bar; the faint strip behind it
    // has the same place and size and shows the part already gone.
    fill->type = eng::ImageType::Filled;
    auto clip = std::make_shared<eng::AnimationClip>("revive_countdown");
    // The path starts at the panel, which carries the Animation, so it must match the names given
    // to the card and the bar above. The fill falls evenly: after 4 s it stands at 0.6.
    clip->SetCurve("Card/ReviveTimer", "Image.fillAmount", eng::Curve::Linear({{0, 1}, {10, 0}}));
    // The event sits at the time of the curve's last key. To change the length of the offer,
    // change both tens together, or the bar and the end of the offer drift apart.
    clip->AddEvent(10, "OnAnimComplete");
    auto* anim = panel->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    anim->playAutomatically = true;
}

// Does not use FullPanel, because its backdrop is opaque and has to hide the level completely
// instead of dimming it.
void BuildLoading(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = UiFactory::Widget(c, "Loading_Panel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    panel->GetComponent<eng::RectTransform>()->Stretch();
    UiFactory::Backdrop(panel->transform(), "Back", Color{0.04f, 0.06f, 0.14f, 1});
    Title(panel->transform(), "LoadingText", "LOADING...", 0, 56, kGold);
    panel->SetActive(false);
    gm.Loading_Panel = panel;
}

void BuildGift(eng::Transform& c, GameManager& gm) {
    eng::GameObject* panel = FullPanel(c, "FreeCarGiftPanel");
    gm.FreeCarGiftPanel = panel;
    // An opaque card: the level behind must not show through the gift.
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {720, 460},
                                             Color{kCard.r, kCard.g, kCard.b, 1});
    Title(card->transform(), "GiftTitle", "FREE CAR!", 150, 64, kGold);
    // giftCars[i] shows roster car i + 1, under the name the garage gives it.
    for (int i = 0; i < 6 && i + 1 < CarCount(); ++i) {
        // The loop stops at six cars or at the end of the roster: with 4 cars it makes giftCar1 to
        // giftCar3, and roster car 0 gets no entry. All entries share one place and start hidden,
        // so only one should be shown at a time.
        eng::GameObject* g = UiFactory::Widget(card->transform(), "giftCar" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 30}, {600, 160});
        g->AddComponent<eng::Image>(kGold, "car");
        Title(g->transform(), "Name", "", -100, 40)->SetText(CarRoster()[i + 1].displayName);
        g->SetActive(false);
        gm.giftCars.push_back(g);
    }
    Btn(card->transform(), gm, "CloseGiftCarPanel", "GREAT!", {0, -170}, kGreen, "check", {260, 84});
    // A child of the canvas, not of the gift panel, so its active state does not depend on the
    // panel being open. It has no image and draws nothing.
    eng::GameObject* obj = UiFactory::Widget(c, "FreeGiftCarObj", {0.5f, 0.5f}, {0, 0}, {10, 10});
    obj->SetActive(false);
    gm.FreeGiftCarObj = obj;
}

}  // namespace

// Fills the controller's panel pointers, so it has to run before anything shows a panel. Sort
// order 10 puts this canvas above the HUD (0), the boost glow (-1) and the flying coins (2).
void BuildPanels(eng::Scene& scene, GameManager& gm) {
    eng::GameObject* canvas = UiFactory::Canvas(scene, "PanelCanvas", 10);
    eng::Transform& c = canvas->transform();
    BuildComplete(c, gm);
    BuildFail(c, gm);
    BuildPause(c, gm);
    BuildRevive(c, gm);
    BuildGift(c, gm);
    // Built last so that the loading screen covers any other panel still open on this canvas.
    BuildLoading(c, gm);
}

}  // namespace game
