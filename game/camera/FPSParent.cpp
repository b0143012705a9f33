#include "game/camera/FPSParent.h"

#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/ads/HudBannerInset.h"

namespace game {

void FPSParent::OnCreate() {
    if (_Instance && _Instance.Get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    _Instance = this;
    eng::MakePersistent(&gameObject());
}

void FPSParent::OnDestroy() {
    if (_Instance.Get() == this) _Instance.Reset();
}

void FPSParent::OnUpdate() {
    if (eng::Input::GetKeyDown(eng::Key::F3)) Toggle();
    if (displayRect) displayRect->anchoredPosition.y = -(HudBannerInset::TopBannerBottom() + gap);
}

void FPSParent::Toggle() {
    if (display) display->SetActive(!display->ActiveSelf());
}

}  // namespace game
