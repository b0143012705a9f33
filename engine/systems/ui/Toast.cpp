/*
 * Shows one short message at a time over the game. Toast::Show builds the widgets in the
 * persistent scene when it finds no view there and reuses them on later calls, then hands the text
 * to the view. The view notes the start time, and its per-frame update fades the message and hides
 * the panel once the time is up; Toast::Current reads that same state.
 */
#include "engine/systems/ui/Toast.h"

#include "engine/base/Misuse.h"
#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/ToastView.h"
#include "engine/systems/ui/UiFactory.h"

namespace eng {

namespace {
ToastView* FindView() {
    Scene& p = SceneContext::Current().Scenes().Persistent();
    GameObject* o = p.Find("Toast");
    return o ? o->GetComponent<ToastView>() : nullptr;
}
}  // namespace

void Toast::Show(const std::string& text) {
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "Toast::Show(\"", text, "\") with no engine running"))
        return;
    Log::Info("toast: ", text);
    ToastView* view = FindView();
    if (!view) {
        Scene& p = SceneContext::Current().Scenes().Persistent();
        GameObject* root = UiFactory::Canvas(p, "Toast", 1000);
        // Widgets under this group are marked as not blocking, so the toast lets pointers through
        // to what lies below.
        root->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        GameObject* panel = UiFactory::Panel(root->transform(), "ToastPanel", {0.5f, 0}, {0, 90}, {640, 72},
                                             {0.08f, 0.08f, 0.1f, 0.85f});
        panel->GetComponent<RectTransform>()->pivot = {0.5f, 0};
        UiFactory::Label(panel->transform(), "ToastText", "", 28, {0.5f, 0.5f}, {0, 0}, {620, 64})
            ->GetComponent<RectTransform>()
            ->Stretch(10);
        view = root->AddComponent<ToastView>();
    }
    view->Show(text);
}

std::string Toast::Current() {
    ToastView* v = FindView();
    return v && v->Showing() ? v->Message() : std::string();
}

void ToastView::Show(const std::string& text) {
    message_ = text;
    shownAt_ = SceneContext::Current().GetClock().UnscaledTime();
    showing_ = true;
    gameObject().SetActive(true);
    // The message is an English text id: shown in the player's language, and again in a new one
    // should the language change while it shows.
    if (Transform* t = transform().Find("ToastPanel/ToastText")) t->gameObject().GetComponent<Text>()->SetTextId(text);
    if (Transform* p = transform().Find("ToastPanel")) {
        p->gameObject().SetActive(true);
        // The panel hugs the text.
        auto* rt = p->gameObject().GetComponent<RectTransform>();
        // Width is the text plus 60 units, held between 240 and 1200: text 400 wide gives 460,
        // text 100 wide gives 240.
        Text probe(text, 28);
        rt->sizeDelta.x = std::min(1200.0f, std::max(240.0f, probe.PreferredSize().x + 60));
    }
    if (auto* g = GetComponent<CanvasGroup>()) g->alpha = 1;
}

void ToastView::OnUpdate() {
    if (!showing_) return;
    // The smallest term below wins: at age 0.075 alpha is 0.5 from the fade in, at 1.9 it is 0.4
    // from the fade out.
    double age = SceneContext::Current().GetClock().UnscaledTime() - shownAt_;
    auto* g = GetComponent<CanvasGroup>();
    // A quick fade in, then out over the last quarter second.
    if (g) g->alpha = float(std::min({1.0, age / 0.15, (Toast::kSeconds - age) / 0.25}));
    // The fade-out term is zero or negative by now, so alpha is set to 0. Only the panel is
    // switched off; the root and this view stay for the next Show.
    if (age >= Toast::kSeconds) {
        showing_ = false;
        if (g) g->alpha = 0;
        if (Transform* p = transform().Find("ToastPanel")) p->gameObject().SetActive(false);
    }
}

}  // namespace eng
