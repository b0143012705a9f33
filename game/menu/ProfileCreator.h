#pragma once
// ProfileCreator: the profile editor — a name field (upper-cased as it is typed, at most
// kNameLimit characters, control characters dropped) and a row of avatar pictures with a
// marker on the chosen one. The name and the picture's position are saved under "player_name"
// and "player_avatar_index"; a fresh profile saved without a name becomes "GUEST".
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/platform/Translator.h"
#include "game/state/PlayerName.h"

namespace eng {
class GameObject;
class Image;
class InputField;
}

namespace game {

class StickWithItUI;

class ProfileCreator : public eng::Component {
public:
    static constexpr int kNameLimit = kPlayerNameLimit;
    static constexpr const char* kPlaceholder = eng::TrMark("Enter Your Name...");
    static constexpr const char* kGuest = "GUEST";

    eng::Ref<eng::Image> playerAvatarImage;
    std::vector<eng::Ref<eng::Image>> avatarsList;
    eng::Ref<StickWithItUI> selecter;
    eng::Ref<eng::InputField> playerNameInputField;
    eng::Ref<eng::GameObject> Panel;

    void OnStart() override;

    // The picture at its position under the pictures' parent (buttons pass the position).
    void saveSelectedImageIndex(int position);
    void saveSelectedImageIndex(eng::GameObject& picture);
    // The saved index, 0 when missing or outside the list.
    int getSelectedImageSavedIndex() const;
    void setPlayerAvatarImage(const eng::Image& picture);
    void savePlayerName(const std::string& text);
    // The confirm button: saves what the name field holds.
    void SaveTypedName();
    // Leaving the editor: a name typed but not yet saved is kept, as the player expects.
    void KeepTypedName();
    std::string getSavedPlayerName() const;
    void SetUpperCase();
    // The picture a saved index shows (0 for an index outside the list), or nullptr.
    eng::Image* AvatarFor(int index) const;

    static void Describe(eng::ClassInfo<ProfileCreator>& c);
};

}  // namespace game
