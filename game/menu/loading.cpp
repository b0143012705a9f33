#include "game/menu/loading.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/base/Math.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/Image.h"
#include "game/menu/SkipPress.h"

namespace game {

void loading::OnStart() {
    if (loadingBar) loadingBar->fillAmount = kStartFill;
    isProgress = false;
    ManualLoad = false;
    Load = false;
    isStart = true;
    Invoke("_LoadScene", kWaitSeconds);
}

void loading::_LoadScene() {
    Load_Scene();
    isProgress = true;
}

void loading::Load_Scene() {
    op = eng::SceneManager::LoadSceneAsync(Level);
    if (op->target < 0) {
        // A name that is not in the build: the screen stays, and says why once.
        eng::Log::Error("loading: no scene named \"", Level, "\" in the build; staying on the loading screen");
        // With op empty, the checks in OnUpdate fail and no later stage starts, although
        // _LoadScene still raises isProgress.
        op.reset();
        return;
    }
    op->allowSceneActivation = false;
}

void loading::OnUpdate() {
    if (!skipped && skip_press::Pressed()) {
        skipped = true;
        // Still waiting to start: start now instead of after the wait.
        if (!isProgress && isStart && IsInvoking("_LoadScene")) {
            CancelInvoke("_LoadScene");
            _LoadScene();
        }
    }
    if (isProgress && op) Progress = op->progress;
    const float target = Progress;
    if (target > kStartFill && loadingBar) {
        // The step bound is the running time since the program started: always past the gap.
        loadingBar->fillAmount = eng::math::MoveTowards(loadingBar->fillAmount, target, float(eng::Time::Now()));
    }
    if (ManualLoad) {
        Progress = eng::math::Lerp(Progress, 1.0f, eng::Time::DeltaTime() / kCreepSeconds);
        if (Progress >= kReleaseAt) Load = true;
    }
    if (isProgress && op && op->progress >= kLoadedProgress && isStart) {
        isProgress = false;
        isStart = false;
        ManualLoad = true;
        StartSequence(Load_Level());
    }
    // Loaded and the player is in a hurry: no creep.
    if (skipped && ManualLoad) Load = true;
}

eng::Sequence loading::Load_Level() {
    co_await eng::WaitUntil([this] { return Load; });
    if (op) op->allowSceneActivation = true;
}

void loading::Describe(eng::ClassInfo<loading>& c) {
    c.Field("Level", &loading::Level)
        .Field("Progress", &loading::Progress)
        .Field("isProgress", &loading::isProgress)
        .Field("isStart", &loading::isStart)
        .Field("ManualLoad", &loading::ManualLoad)
        .Field("Load", &loading::Load)
        .Field("skipped", &loading::skipped)
        .Method("_LoadScene", &loading::_LoadScene);
}

}  // namespace game
