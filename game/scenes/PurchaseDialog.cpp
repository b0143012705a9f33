/*
 * Builds a garage's purchase question and the effect for a bought car under the given canvas. Both
 * controlling components sit on one holder object, while the question's panel and the band of
 * light are separate objects handed to them as pointers. The buttons name the method to call on
 * the question component as a string, so renaming such a method means changing the string here
 * too.
 */
#include "game/scenes/PurchaseDialog.h"

#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::UiFactory;
using namespace menuui;

namespace {
eng::GameObject* DialogButton(eng::Transform& parent, PurchaseConfirm& confirm, const std::string& method,
                              const std::string& label, float x, const eng::Color& color) {
    // Both buttons share anchor, height and size, so x alone keeps them apart: 280 wide and
    // centred at 170 and -170, they leave a gap of 60.
    return MenuButton(parent, confirm, method, label, {0.5f, 0.5f}, {x, -90}, {280, 96}, color);
}
}  // namespace

PurchaseDialog BuildPurchaseDialog(eng::Transform& canvas) {
    // The question: a card over a dimmed garage, on a holder that stays active so it can be asked.
    eng::GameObject* holder = UiFactory::Widget(canvas, "PurchaseDialog", {0.5f, 0.5f}, {0, 0},
                                                {eng::ReferenceCanvas::kWidth, eng::ReferenceCanvas::kHeight});
    auto* confirm = holder->AddComponent<PurchaseConfirm>();
    eng::GameObject* panel = FullPanel(holder->transform(), "PurchaseConfirm_panel");
    eng::Transform& card = Card(panel, {820, 360});
    confirm->question = Title(card, "PurchaseQuestion", "", {0, 70}, 46, eng::Color::White(), {760, 80});
    DialogButton(card, *confirm, "ConfirmPurchase", "BUY", 170, kGreen);
    DialogButton(card, *confirm, "CancelPurchase", "CANCEL", -170, kBlue);
    confirm->panel = panel;

    // The moment: a band of light that crosses the screen once, and the chime's source.
    eng::GameObject* band = UiFactory::Widget(canvas, "PurchaseSweep", {0.5f, 0.5f}, {0, 0},
                                              {220, eng::ReferenceCanvas::kHeight * 1.2f});
    auto* light = band->AddComponent<eng::Image>(eng::Color{1, 0.97f, 0.8f, 0.35f}, "");
    // The band passes over the other widgets, so it must not catch clicks meant for them.
    light->raycastTarget = false;
    band->SetActive(false);
    auto* moment = holder->AddComponent<PurchaseMoment>();
    moment->sweep = band->GetComponent<eng::RectTransform>();
    // The canvas width plus twice the band's own width of 220, which leaves room beyond the
    // screen's edges.
    moment->sweepWidth = eng::ReferenceCanvas::kWidth + 440;
    auto* chime = holder->AddComponent<eng::AudioSource>();
    chime->playOnAwake = false;
    moment->chime = chime;
    return {confirm, moment};
}

}  // namespace game
