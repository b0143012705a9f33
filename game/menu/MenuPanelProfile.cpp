/*
 * Copies the saved name and avatar look onto the card, and turns a press into a switch from the
 * menu to the profile editor.
 */
#include "game/menu/MenuPanelProfile.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/ProfileCreator.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/state/SaveKeys.h"
#include "game/state/PlayerName.h"

namespace game {

void MenuPanelProfile::Refresh() {
    if (avatarName_Text) avatarName_Text->SetText(StoredPlayerName());
    // AvatarFor turns a saved index outside the list into picture 0; with an empty list it returns
    // null and the card keeps its present picture.
    if (avatar_Image && profileCreator)
        if (eng::Image* pic = profileCreator->AvatarFor(eng::Prefs::GetInt(SaveKeys::PlayerAvatarIndex))) {
            avatar_Image->sprite = pic->sprite;
            avatar_Image->color = pic->color;
        }
}

void MenuPanelProfile::OnAvatarBtnClicked() {
    sound::PlayNext();
    if (menu_manager* m = menu_manager::instance.Get())
        m->ShowAlone(menu_manager::Panel::None);
    if (profileCreator) profileCreator->gameObject().SetActive(true);
}

}  // namespace game
