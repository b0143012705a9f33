#pragma once
// MenuPanelProfile: the profile card on the main menu — the saved name and picture, refreshed
// whenever the card shows; pressing it opens the profile editor over the menu.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Image;
class Text;
}

namespace game {

class ProfileCreator;

class MenuPanelProfile : public eng::Component {
public:
    eng::Ref<eng::Text> avatarName_Text;
    eng::Ref<eng::Image> avatar_Image;
    eng::Ref<ProfileCreator> profileCreator;

    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnAvatarBtnClicked();

    static void Describe(eng::ClassInfo<MenuPanelProfile>& c) {
        c.Method("OnAvatarBtnClicked", &MenuPanelProfile::OnAvatarBtnClicked).Method("Refresh", &MenuPanelProfile::Refresh);
    }
};

}  // namespace game
