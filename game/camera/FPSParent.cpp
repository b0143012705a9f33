/*
 * Polls F3 and repositions the frame-rate display every frame.
 */
#include "game/camera/FPSParent.h"

#include "engine/scene/Published.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/ads/HudBannerInset.h"

namespace game {

void FPSParent::OnCreate() {
    if (!eng::KeepFirstCopy(_Instance, this)) return;
}

void FPSParent::OnDestroy() {
    eng::Unpublish(_Instance, this);
}

void FPSParent::OnUpdate() {
    if (eng::Input::GetKeyDown(eng::Key::F3)) Toggle();
    // Rewritten each frame so the display follows a banner that changes: a bottom edge at 50 with
    // gap 2 gives y = -52.
    if (displayRect) displayRect->anchoredPosition.y = -(HudBannerInset::TopBannerBottom() + gap);
}

void FPSParent::Toggle() {
    if (display) display->SetActive(!display->ActiveSelf());
}

}  // namespace game
