/*
 * Handles one pickup from the car's touch to the HUD: it latches the coin, plays the chime if
 * sound is on, swaps the coin's visuals for the burst, then builds an icon and a spark trail under
 * the counter. Both start from the same offset, the pickup's screen point measured from the
 * counter's centre.
 */
#include "game/stunt/coin_collection.h"

#include "engine/scene/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CoinChime.h"
#include "game/stunt/CoinSparkTrail.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/MoveDiamond.h"

namespace game {

void coin_collection::OnTriggerEnter(eng::Collider& other) {
    if (isTrigger) return;
    // The tag is checked on the root, so a collider on any child of the car counts.
    if (!other.transform().Root()->gameObject().CompareTag("Player")) return;
    isTrigger = true;
    // Enabling the source plays the chime; quick pickups climb in pitch.
    if (audio && eng::Prefs::GetInt(SaveKeys::Sound) == 1) {
        audio->pitch = CoinChime::Shared().Pickup(eng::Time::Now());
        audio->SetEnabled(true);
    }
    if (Coin) Coin->SetActive(false);
    if (Effect) Effect->SetActive(false);
    if (Burst) Burst->SetActive(true);
    GameManager* gm = GameManager::Instance.Get();
    // The pickup itself is already done here; without the camera, counter or template only the
    // flying icon and the sparks are left out.
    if (!gm || !gm->PlayerCam || !gm->CoinEndPoint || !DiamondTemplate) return;
    const eng::Vec3 screen = gm->PlayerCam->WorldToScreenPoint(transform().Position());
    eng::GameObject* icon = eng::Instantiate(*DiamondTemplate, eng::Vec3(screen.x, screen.y, 0), eng::Quat(1, 0, 0, 0));
    if (!icon) return;
    temp = icon;
    icon->transform().SetParent(&gm->CoinEndPoint->transform(), true);
    // Keep its place on screen: the same screen point, relative to the counter's centre.
    const eng::Rect r = gm->CoinEndPoint->ScreenRect();
    const eng::Canvas* canvas = gm->CoinEndPoint->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen pixels become canvas units: a pickup at (900, 500), a counter centred at (1000, 700)
    // and a scale of 2 give (-50, -100).
    const eng::Vec2 fromCounter = (eng::Vec2(screen.x, screen.y) - eng::Vec2(r.x + r.w / 2, r.y + r.h / 2)) / scale;
    if (auto* rt = icon->GetComponent<eng::RectTransform>()) {
        // With both anchors at the parent's centre, anchoredPosition is measured from there, which
        // is how fromCounter was worked out.
        rt->anchorMin = rt->anchorMax = eng::Vec2(0.5f);
        rt->anchoredPosition = fromCounter;
    }
    // A few sparks sweep from the pickup into the counter around the icon.
    eng::GameObject* trail = eng::UiFactory::Widget(gm->CoinEndPoint->transform(), "CoinSparkTrail", {0.5f, 0.5f}, {0, 0}, {0, 0});
    trail->AddComponent<CoinSparkTrail>()->start = fromCounter;
    if (auto* md = icon->GetComponent<MoveDiamond>()) {
        md->EndPosition = gm->CoinEndPoint->anchoredPosition;
        md->canMove = true;
    }
}

void coin_collection::Describe(eng::ClassInfo<coin_collection>& c) {
    c.Field("isTrigger", &coin_collection::isTrigger);
}

}  // namespace game
