/*
 * Holds one line of text, applies queued typing to it and shows it through the text components. A
 * click makes the object the EventSystem's selection, and focus is worked out from that selection
 * instead of being stored. OnLateUpdate compares focus with the previous frame to start or stop
 * TextEntry, applies the edits, reports the end of the edit and redraws.
 */
#include "engine/systems/ui/InputField.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContext.h"
#include "engine/systems/input/TextEntry.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/RectTransform.h"

namespace eng {

namespace {
// The first `limit` characters of a UTF-8 string.
std::string CutToCharacters(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others count and a cut
        // never splits one. With limit 2, "aéb" is cut at byte 3, after both bytes of é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == limit) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}
}  // namespace

// A field that stops being interactable loses focus even while it is still selected.
bool InputField::IsFocused() const {
    return IsInteractable() && EventSystem::Get().CurrentSelected() == &gameObject();
}

void InputField::SetText(const std::string& s) {
    std::string cut = CutToCharacters(s, characterLimit);
    // Compared after the cut, so typing into a full field fires nothing.
    if (cut == text_) return;
    text_ = cut;
    Refresh();
    onValueChanged.Emit(text_);
}

// Inserted text takes the place of the running composition, which is dropped first so it is not
// shown twice.
void InputField::InsertText(const std::string& utf8) {
    composition_.clear();
    // Control characters never enter a one-line field.
    std::string clean;
    // The unsigned cast keeps bytes from 0x80 up, which belong to multi-byte characters; as
    // negative chars they would fail the test.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
    SetText(text_ + clean);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the character's first byte, so é goes as a whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    SetText(text_.substr(0, i));
}

void InputField::Submit() {
    composition_.clear();
    endReported_ = true;
    onEndEdit.Emit(text_);
    // A listener may have moved the selection to another field by now, so it is cleared only if
    // this object still holds it.
    if (EventSystem::Get().CurrentSelected() == &gameObject()) EventSystem::Get().SetSelected(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) EventSystem::Get().SetSelected(&gameObject());
}

void InputField::ApplyTyped() {
    for (const TextEntry::Edit& e : TextEntry::Take()) {
        switch (e.kind) {
            case TextEntry::EditKind::Insert: InsertText(e.text); break;
            case TextEntry::EditKind::Compose: SetComposition(e.text); break;
            case TextEntry::EditKind::Backspace:
                if (composition_.empty()) Backspace();  // the input method edits its own text
                break;
            case TextEntry::EditKind::Submit: Submit(); return;  // the rest was typed after the edit ended
        }
    }
}

// Clearing wasFocused_ here means a later frame sees no loss of focus, so disabling the field does
// not fire onEndEdit.
void InputField::OnDisable() {
    if (wasFocused_) TextEntry::Stop();
    wasFocused_ = false;
    Selectable::OnDisable();
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    bool focused = IsFocused();
    if (focused != wasFocused_) {
        if (focused) {
            TextEntry::Start(GetComponent<RectTransform>()->ScreenRect());
        } else {
            TextEntry::Stop();
            if (!composition_.empty()) composition_.clear();
        }
    }
    if (focused) {
        ApplyTyped();
        focused = IsFocused();  // Return ends the edit
        if (!focused) TextEntry::Stop();
    }
    // Covers focus lost without Submit, such as a press on another field. It needs last frame's
    // wasFocused_, so that is updated only afterwards.
    if (!focused && wasFocused_ && !endReported_) onEndEdit.Emit(text_);
    endReported_ = false;
    wasFocused_ = focused;
    Refresh();
}

void InputField::Refresh() {
    bool focused = IsFocused();
    std::string shown = text_ + composition_;
    if (textComponent) {
        // A caret that blinks twice a second while the field is focused.
        bool caret = focused && long(SceneContext::Current().GetClock().RealTime() * 2) % 2 == 0;
        // Half a second on, half off: at 1.2 s the product truncates to 2 and the caret shows, at
        // 1.7 s to 3 and it hides.
        textComponent->SetText(shown + (caret ? "|" : ""));
    }
    if (placeholder) placeholder->gameObject().SetActive(shown.empty() && !focused);
}

void InputField::Describe(ClassInfo<InputField>& c) {
    c.Base<Selectable>();
    c.Field("text", &InputField::text_);
    c.Field("characterLimit", &InputField::characterLimit);
}

}  // namespace eng
