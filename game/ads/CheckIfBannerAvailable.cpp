/*
 * Picks one viewport per update from the banner's loaded flag and writes it to the camera of each
 * listed object.
 */
#include "game/ads/CheckIfBannerAvailable.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/render/Camera.h"
#include "game/ads/adsManager.h"

namespace game {

void CheckIfBannerAvailable::OnUpdate() {
    adsManager* ads = adsManager::Instance.Get();
    if (!eng::Platform::IsReachable() && !JobDone) {
        // Set even when there is no ad manager, so the hiding is tried once.
        JobDone = true;
        if (ads) {
            ads->HideBannerGP();
            ads->isGPBannerLoaded = false;
        }
    }
    // Read after the flag is cleared above, so the full view returns in the same update.
    const eng::Rect view = ads && ads->isGPBannerLoaded ? eng::Rect(0, -0.14f, 1, 1) : eng::Rect(0, 0, 1, 1);
    for (auto& obj : cameras)
        if (obj)
            if (auto* cam = obj->GetComponent<eng::Camera>()) cam->rect = view;
}

void CheckIfBannerAvailable::Describe(eng::ClassInfo<CheckIfBannerAvailable>& c) {
    c.Field("cameras", &CheckIfBannerAvailable::cameras).Field("JobDone", &CheckIfBannerAvailable::JobDone);
}

}  // namespace game
