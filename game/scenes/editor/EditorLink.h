#pragma once
// The main menu's way into the course editor: the CREATE button calls OpenEditor.
#include "engine/scene/Component.h"

namespace game {

class EditorLink : public eng::Component {
public:
    void OpenEditor();
    // Adds the CREATE button to the main menu's panel (under PLAY), bound to a link on it.
    static void AddCreateButton(eng::Transform& panel);

    static void Describe(eng::ClassInfo<EditorLink>& c);
};

}  // namespace game
