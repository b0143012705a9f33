#pragma once
// InputField: one line of text typed by the player. Pressing it selects it; while selected it
// takes what the input floor's TextEntry delivers each frame (typed text, the input method's
// composition shown in place, Backspace); Return ends the edit. characterLimit counts characters (0: none). The placeholder shows while it is empty.
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/RuntimeState.h"
#include "engine/systems/ui/Selectable.h"
#include "engine/systems/ui/Text.h"

namespace eng {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;
    // Listeners are code bound to this field: a copy starts with none.
    RuntimeState<Signal<const std::string&>> onValueChanged;
    RuntimeState<Signal<const std::string&>> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit); fires onValueChanged when it changes.
    void SetText(const std::string& s);
    bool IsFocused() const;
    const std::string& Composition() const { return composition_; }

    // What typing does (the typed edits of a frame call these; tests may too).
    void InsertText(const std::string& utf8);
    void Backspace();
    void SetComposition(const std::string& utf8) { composition_ = utf8; }
    void Submit();

    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Describe(ClassInfo<InputField>& c);

private:
    void Refresh();
    void ApplyTyped();
    std::string text_;
    // Of this widget's edit only: a copy is not being typed into.
    RuntimeState<std::string> composition_;
    RuntimeState<bool> wasFocused_;
    // Set when Submit has already reported the end of this edit, so losing focus right after
    // does not report it a second time.
    RuntimeState<bool> endReported_;
};

}  // namespace eng
