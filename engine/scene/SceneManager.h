#pragma once
// Scenes are made by builder functions in a build list. Loads take effect at the end of the frame;
// every load destroys the previous scene's objects except the persistent ones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace eng {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct BuildEntry {
    std::string name;
    SceneBuilder build;
};

// An asynchronous load: progress rises to 0.9 while loading, then waits for activation.
struct AsyncLoad {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    int target = -1;
};

// The scenes of one engine.
class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();

    void SetBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
    void AddToBuildList(BuildEntry e) { buildList_.push_back(std::move(e)); }
    int SceneCountInBuild() const { return int(buildList_.size()); }
    int IndexOf(const std::string& name) const;  // -1 when absent
    std::string NameOf(int index) const;
    // In the build list (a tool's or a test's list may leave scenes out).
    bool IsBuilt(const std::string& name) const;

    Scene* Active() const { return active_.get(); }
    Scene& Persistent() { return *persistent_; }
    Scene& Templates() { return *templates_; }

    // false (with a log line) when the scene is not in the build list.
    bool Load(int index);
    bool Load(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadAsync(int index);
    std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
    // Builds a scene now, replacing the active one; for start-up and tests.
    bool LoadNow(int index);
    bool LoadNow(const std::string& name) { return LoadNow(IndexOf(name)); }

    // End of frame: advances async loads and activates what is due.
    void ProcessPending();
    void DestroyAll();

    // (previous scene name, new scene)
    Signal<const std::string&, Scene&> activeSceneChanged;

private:
    void Activate(int index);

    std::vector<BuildEntry> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    int pendingIndex_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
};

// The running engine's scenes, for game code.
class SceneManager {
public:
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    static bool IsSceneBuilt(const std::string& name);
    static Scene& GetActiveScene();
    static std::string ActiveSceneName();
    static Scene& Templates();
};

}  // namespace eng
