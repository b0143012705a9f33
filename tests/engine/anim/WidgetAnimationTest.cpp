// Interface animations: a panel that slides in and fades up, its image filling, by property name.
#include <gtest/gtest.h>

#include <memory>

#include "engine/systems/anim/Animation.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"

using namespace eng;

// Plays one clip on a panel and its child bar and reads the animated fields back through the
// component pointers. Curves reach their targets by a child path and a "Component.field" name. The
// clip runs forwards past its end, then backwards to its first keys.
TEST(WidgetAnimation, PanelSlidesFadesAndFillsThenSlidesBackOut) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    GameObject* panel = s.CreateObject("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* bar = s.CreateObject("Bar", &panel->transform());
    auto* image = bar->AddComponent<Image>();

    auto clip = std::make_shared<AnimationClip>("panel_in");
    clip->SetCurve("", "RectTransform.anchoredPosition.x", Curve::Linear({{0, -800}, {0.5f, 0}}));
    clip->SetCurve("", "CanvasGroup.alpha", Curve::Linear({{0, 0}, {0.5f, 1}}));
    clip->SetCurve("Bar", "Image.fillAmount", Curve::Linear({{0, 0}, {0.5f, 0.75f}}));
    clip->SetCurve("Bar", "Image.color.a", Curve::Linear({{0, 0.2f}, {0.5f, 1}}));
    auto* anim = panel->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip);
    anim->Play("panel_in");
    // Half of the 0.5 s clip: x is midway from -800 to 0, about -400, and alpha is about 0.5.
    engine.RunFor(0.25);
    EXPECT_NEAR(rect->anchoredPosition.x, -400, 20);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    // The total is now 0.75 s, past the last keys, so the end values must be held exactly.
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0) << "the other element is untouched";
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(image->color.a, 1);

    // The interface slides away: every state backwards from its end.
    for (auto& st : anim->States()) {
        st.speed = -1;
        // Playing backwards has to begin at the clip's end, because time 0 is already where a
        // negative speed finishes.
        st.time = st.Length();
    }
    anim->Play("panel_in");
    engine.RunFor(0.75);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -800);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0);
}
