/*
 * Keeps one active scene, a persistent one and a dormant template holder, and replaces the active
 * one from a build list of names and build functions. Load and LoadAsync only record a request;
 * ProcessPending later carries it out through Activate, while LoadNow goes there directly. The
 * SceneManager functions at the end forward to the loader of the current SceneContext.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace eng {

// Index -1 marks scenes that do not come from the build list. Only the template scene is dormant,
// so its components get no hooks.
SceneLoader::SceneLoader()
    : active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      templates_(std::make_unique<Scene>("Templates", -1, true)) {}

SceneLoader::~SceneLoader() { DestroyAll(); }

void SceneLoader::DestroyAll() {
    if (active_) active_->DestroyAllNow();
    if (persistent_) persistent_->DestroyAllNow();
    if (templates_) templates_->DestroyAllNow();
}

// Returns the first match, so a later entry with a duplicate name can be reached only by index.
int SceneLoader::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return int(i);
    return -1;
}

std::string SceneLoader::NameOf(int index) const {
    return index >= 0 && index < int(buildList_.size()) ? buildList_[index].name : "";
}

bool SceneLoader::IsBuilt(const std::string& name) const {
    return IndexOf(name) >= 0;
}

bool SceneLoader::Load(int index) {
    if (index < 0 || index >= int(buildList_.size())) {
        Log::Error("Scene ", index, " is not in the build list");
        return false;
    }
    // A single slot: a second Load before the next ProcessPending replaces the first.
    pendingIndex_ = index;
    return true;
}

bool SceneLoader::Load(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Error("Scene '", name, "' is not in the build list");
        return false;
    }
    return Load(i);
}

std::shared_ptr<AsyncLoad> SceneLoader::LoadAsync(int index) {
    auto op = std::make_shared<AsyncLoad>();
    if (index < 0 || index >= int(buildList_.size())) {
        Log::Error("Scene ", index, " is not in the build list");
        // The caller gets a non-null handle even on failure, but it is not queued, so
        // ProcessPending never advances it.
        return op;
    }
    op->target = index;
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneLoader::LoadAsync(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Error("Scene '", name, "' is not in the build list");
        return std::make_shared<AsyncLoad>();
    }
    return LoadAsync(i);
}

bool SceneLoader::LoadNow(int index) {
    if (index < 0 || index >= int(buildList_.size())) {
        Log::Error("Scene ", index, " is not in the build list");
        return false;
    }
    // The old scene is freed before this returns, so pointers into it must not be used afterwards.
    Activate(index);
    return true;
}

void SceneLoader::ProcessPending() {
    if (pendingIndex_ >= 0) {
        int i = pendingIndex_;
        // Cleared before activation, so a Load made by a hook of the new scene is kept for the
        // next call.
        pendingIndex_ = -1;
        Activate(i);
        return;
    }
    // Async loads run one at a time, in order: a few frames of loading, then activation.
    if (!async_.empty()) {
        auto op = async_.front();
        if (op->progress < 0.9f) {
            // From progress 0, three calls give 0.3, 0.6 and 0.9, and the fourth may activate.
            // While allowSceneActivation is false, the operation stays at 0.9 and holds back those
            // queued behind it.
            op->progress = std::min(0.9f, op->progress + 0.3f);
        } else if (op->allowSceneActivation) {
            async_.erase(async_.begin());
            Activate(op->target);
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
}

void SceneLoader::Activate(int index) {
    // Copied because the old scene is gone by the time the signal is emitted.
    std::string previous = active_ ? active_->Name() : "";
    if (active_) active_->DestroyAllNow();
    active_.reset();
    active_ = std::make_unique<Scene>(buildList_[index].name, index);
    Scene& s = *active_;
    // Hooks wait until EndBuild, when the whole scene is wired and active_ already names it.
    s.BeginBuild();
    buildList_[index].build(s);
    s.EndBuild();
    activeSceneChanged.Emit(previous, s);
}

static SceneLoader& Loader() { return SceneContext::Current().Scenes(); }

bool SceneManager::LoadScene(const std::string& name) { return Loader().Load(name); }
bool SceneManager::LoadScene(int i) { return Loader().Load(i); }
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& n) { return Loader().LoadAsync(n); }
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int i) { return Loader().LoadAsync(i); }
bool SceneManager::IsSceneBuilt(const std::string& name) { return Loader().IsBuilt(name); }
Scene& SceneManager::GetActiveScene() { return *Loader().Active(); }
std::string SceneManager::ActiveSceneName() {
    // Logs and tools ask for the name at any time: with no engine running there is no scene.
    if (!SceneContext::HasCurrent()) return "";
    return Loader().Active() ? Loader().Active()->Name() : "";
}
Scene& SceneManager::Templates() { return Loader().Templates(); }

}  // namespace eng
