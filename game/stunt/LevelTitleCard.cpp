/*
 * Counts the time the title has been shown, fades its text and then switches its own object off,
 * at once if there is no text.
 */
#include "game/stunt/LevelTitleCard.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Text.h"

namespace game {

void LevelTitleCard::OnUpdate() {
    if (!text || text->GetText().empty() || shown_ >= showFor + fadeFor) {
        gameObject().SetActive(false);
        return;
    }
    // Real time: the card reads the same in slow motion.
    shown_ += eng::Time::UnscaledDeltaTime();
    // With the default times, 3.3 seconds gives 1 - 0.3 / 0.6, half strength.
    text->color.a = 1 - std::clamp((shown_ - showFor) / fadeFor, 0.0f, 1.0f);
}

void LevelTitleCard::Describe(eng::ClassInfo<LevelTitleCard>& c) {
    c.Field("showFor", &LevelTitleCard::showFor).Field("fadeFor", &LevelTitleCard::fadeFor);
}

}  // namespace game
