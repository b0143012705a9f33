/*
 * Builds a stretched holder with a LandingFlash on it, plus a transparent white backdrop and a
 * bold caption as children, both stored on the component and both inactive at first.
 */
#include "game/scenes/LandingFlashHud.h"

#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/vehicle/LandingFlash.h"

namespace game {

using eng::UiFactory;

LandingFlash* BuildLandingFlash(eng::Transform& canvas) {
    eng::GameObject* holder = UiFactory::Widget(canvas, "LandingFlash", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    holder->GetComponent<eng::RectTransform>()->Stretch();
    auto* f = holder->AddComponent<LandingFlash>();
    eng::GameObject* white = UiFactory::Backdrop(holder->transform(), "PerfectLandingFlash", eng::Color{1, 1, 1, 0});
    if (auto* img = white->GetComponent<eng::Image>()) {
        // The backdrop covers the whole canvas, so as a raycast target it could take clicks meant
        // for the HUD.
        img->raycastTarget = false;
        f->flash = img;
    }
    white->SetActive(false);
    auto* words = UiFactory::Label(holder->transform(), "PerfectLandingText", "PERFECT LANDING", 64, {0.5f, 0.5f},
                                   {0, 220}, {900, 84}, eng::Color{1, 0.9f, 0.3f, 1})
                      ->GetComponent<eng::Text>();
    words->outline = true;
    words->fontStyle = eng::FontStyle::Bold;
    words->raycastTarget = false;
    f->text = words;
    // Only the two children are switched off. The holder stays active, so LandingFlash is not
    // disabled along with its visuals.
    words->gameObject().SetActive(false);
    return f;
}

}  // namespace game
