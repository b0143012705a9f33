/*
 * Moves an icon in a straight line to EndPosition once canMove is set, then adds one coin to
 * GameManager and destroys the icon. After OnStart, startPosition holds the current position, not
 * the origin.
 */
#include "game/stunt/MoveDiamond.h"

#include <glm/gtx/norm.hpp>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/stunt/GameManager.h"

namespace game {

void MoveDiamond::OnStart() {
    Diamond = GetComponent<eng::RectTransform>();
    if (Diamond) startPosition = Diamond->anchoredPosition;
}

void MoveDiamond::OnUpdate() {
    if (!canMove) return;
    const eng::Vec2 d = EndPosition - startPosition;
    const float len = glm::length(d);
    const float step = eng::Time::DeltaTime() * speed;
    // Landing exactly on the end avoids overshoot and a division by zero: at speed 1000 and 0.016
    // s the step is 16, so 10 remaining units finish at once.
    startPosition = len <= step || len == 0 ? EndPosition : startPosition + d / len * step;
    if (Diamond) Diamond->anchoredPosition = startPosition;
    if (glm::length2(EndPosition - startPosition) < 1e-10f) {
        // Cleared first so that a further update cannot count the coin twice.
        canMove = false;
        if (GameManager* gm = GameManager::Instance.Get()) {
            gm->coinsCount = eng::math::SaturatingAdd(gm->coinsCount, 1);
            if (gm->_coinsCount) gm->_coinsCount->SetText(std::to_string(gm->coinsCount));
        }
        eng::Destroy(&gameObject());
    }
}

void MoveDiamond::Describe(eng::ClassInfo<MoveDiamond>& c) {
    c.Field("startPosition", &MoveDiamond::startPosition);
    c.Field("EndPosition", &MoveDiamond::EndPosition);
    c.Field("canMove", &MoveDiamond::canMove);
    c.Field("speed", &MoveDiamond::speed);
}

}  // namespace game
