/*
 * Edits the player's name and avatar and writes both to Prefs, where the menu card reads them
 * back. The name field's placeholder carries state: it shows the hint until a name is saved and
 * the saved name afterwards. OnStart sets that up, and savePlayerName reads it to decide what an
 * empty field means. The avatar is kept as a position in avatarsList, brought back into range when
 * it is read.
 */
#include "game/menu/ProfileCreator.h"

#include <cctype>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/StickWithItUI.h"
#include "game/audio/sound.h"
#include "game/state/SaveKeys.h"
#include "game/state/PlayerName.h"

namespace game {

namespace {
// Upper case for ASCII letters; other characters (accents, other scripts) stay as typed.
std::string Upper(const std::string& s) {
    std::string out = s;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return out;
}
// The unsigned cast matters: where char is signed, a UTF-8 byte such as 0xC3 is negative and would
// fail the 0x20 test, so accented letters would be lost. Tab (0x09) and delete (0x7f) go, a space
// (0x20) stays.
std::string WithoutControls(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) out += ch;
    return out;
}
}  // namespace

eng::Image* ProfileCreator::AvatarFor(int index) const {
    if (avatarsList.empty()) return nullptr;
    // With 6 pictures, indexes 6 and -1 both give picture 0.
    if (index < 0 || index >= int(avatarsList.size())) index = 0;
    return avatarsList[size_t(index)].Get();
}

int ProfileCreator::getSelectedImageSavedIndex() const {
    const int i = eng::Prefs::GetInt(SaveKeys::PlayerAvatarIndex);
    return i >= 0 && i < int(avatarsList.size()) ? i : 0;
}

void ProfileCreator::OnStart() {
    if (playerNameInputField) {
        playerNameInputField->characterLimit = kNameLimit;
        playerNameInputField->onValueChanged.Connect([this](const std::string&) { SetUpperCase(); });
    }
    // The avatar is set before the name check, because a fresh profile returns early below and
    // would otherwise open the editor with no picture marked.
    const int i = getSelectedImageSavedIndex();
    if (eng::Image* pic = AvatarFor(i)) {
        setPlayerAvatarImage(*pic);
        if (selecter) selecter->setTarget(pic->GetComponent<eng::RectTransform>());
    }
    if (!eng::Prefs::HasKey(SaveKeys::PlayerName)) {
        if (Panel) Panel->SetActive(true);
        return;
    }
    if (playerNameInputField && playerNameInputField->placeholder)
        playerNameInputField->placeholder->SetText(getSavedPlayerName());
}

void ProfileCreator::saveSelectedImageIndex(int position) {
    sound::PlayNext();
    eng::Prefs::SetInt(SaveKeys::PlayerAvatarIndex, position);
    if (eng::Image* pic = AvatarFor(position)) {
        setPlayerAvatarImage(*pic);
        if (selecter) selecter->setTarget(pic->GetComponent<eng::RectTransform>());
    }
}

void ProfileCreator::saveSelectedImageIndex(eng::GameObject& picture) {
    // Sibling order under the parent must match avatarsList, or a different picture is saved.
    saveSelectedImageIndex(picture.transform().SiblingIndex());
}

void ProfileCreator::setPlayerAvatarImage(const eng::Image& picture) {
    if (!playerAvatarImage) return;
    playerAvatarImage->sprite = picture.sprite;
    playerAvatarImage->color = picture.color;
}

void ProfileCreator::savePlayerName(const std::string& typed) {
    std::string text = WithoutControls(typed);
    // A missing placeholder counts as the hint, so an empty name then becomes GUEST.
    const eng::Text* ph = playerNameInputField ? playerNameInputField->placeholder.Get() : nullptr;
    // The hint shows until a name is saved; then the field shows that name (in any language).
    const bool hint = !ph || ph->TextId() == kPlaceholder;
    const std::string placeholder = ph ? ph->GetText() : "";
    if (text.empty() && hint) {
        eng::Prefs::SetString(SaveKeys::PlayerName, kGuest);
        return;
    }
    // Confirming an empty field over a saved "ANNA" saves "ANNA" again.
    if (text.empty()) text = placeholder;
    eng::Prefs::SetString(SaveKeys::PlayerName, Upper(text));
}

void ProfileCreator::SaveTypedName() {
    sound::PlayNext();
    savePlayerName(playerNameInputField ? playerNameInputField->GetText() : "");
    if (playerNameInputField && playerNameInputField->placeholder) {
        playerNameInputField->placeholder->SetText(getSavedPlayerName());
        playerNameInputField->SetText("");
    }
}

void ProfileCreator::KeepTypedName() {
    // An empty field is left alone, because savePlayerName would write GUEST for a fresh profile
    // merely on leaving.
    if (!playerNameInputField || WithoutControls(playerNameInputField->GetText()).empty()) return;
    savePlayerName(playerNameInputField->GetText());
    if (playerNameInputField->placeholder) playerNameInputField->placeholder->SetText(getSavedPlayerName());
    playerNameInputField->SetText("");
}

std::string ProfileCreator::getSavedPlayerName() const { return Upper(StoredPlayerName()); }

void ProfileCreator::SetUpperCase() {
    if (!playerNameInputField) return;
    const std::string& now = playerNameInputField->GetText();
    if (now.empty()) return;
    const std::string fixed = Upper(WithoutControls(now));
    // Writing only on a difference ends the loop if SetText raises onValueChanged again: "Bob"
    // becomes "BOB", and the next pass changes nothing.
    if (fixed != now) playerNameInputField->SetText(fixed);
}

void ProfileCreator::Describe(eng::ClassInfo<ProfileCreator>& c) {
    // The cast picks the int overload. The name "savePlayerName" leads to SaveTypedName, which
    // takes no argument and reads the field itself.
    c.Method("saveSelectedImageIndex", static_cast<void (ProfileCreator::*)(int)>(&ProfileCreator::saveSelectedImageIndex))
        .Method("savePlayerName", &ProfileCreator::SaveTypedName)
        .Method("SetUpperCase", &ProfileCreator::SetUpperCase);
    c.Property("avatarIndex", [](const ProfileCreator& p) { return p.getSelectedImageSavedIndex(); });
}

}  // namespace game
