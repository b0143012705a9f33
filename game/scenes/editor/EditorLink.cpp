/*
 * Puts the CREATE button on a menu panel and loads the "Editor" scene when it is pressed. The
 * button object carries its own EditorLink, and the press finds OpenEditor through the name
 * registered in Describe, so the string given to Bind and the one in Describe must stay the same.
 */
#include "game/scenes/editor/EditorLink.h"

#include "engine/scene/ClassInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

void EditorLink::OpenEditor() { eng::SceneManager::LoadSceneAsync("Editor"); }

void EditorLink::AddCreateButton(eng::Transform& panel) {
    eng::GameObject* b = eng::UiFactory::Button(panel, "CreateBtn_menu", "CREATE", {0.5f, 0}, {0, 40}, {260, 90},
                                                menuui::kBlue);
    auto* link = b->AddComponent<EditorLink>();
    b->GetComponent<eng::Button>()->Bind(link, "OpenEditor");
    if (auto* img = b->GetComponent<eng::Image>()) img->shadow = true;
    if (eng::Transform* t = b->transform().Find("Text"))
        if (auto* text = t->gameObject().GetComponent<eng::Text>()) {
            text->outline = true;
            text->fontStyle = eng::FontStyle::Bold;
        }
}

void EditorLink::Describe(eng::ClassInfo<EditorLink>& c) { c.Method("OpenEditor", &EditorLink::OpenEditor); }

}  // namespace game
