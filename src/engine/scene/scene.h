#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace mirelo {

/// A named set of objects that is loaded and unloaded as one.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& Name() const { return root->name; }
    int BuildIndex() const { return buildIndex; }

    SceneObject& Add(std::string name, Vec3 position = {}, Quat rotation = {});
    /// Moves an object, with its world pose, to the top of this scene.
    void Adopt(SceneObject& object);
    /// The hidden object above all the others: the place to start a search of this scene. Never move it.
    SceneObject& Root() const { return *root; }

    /// For wiring: the first object of that name, or component of that type, active or not. Throws when there is none.
    SceneObject& Require(std::string_view name) const { return root->Require(name); }
    template <class T>
    T& Require() const {
        T* found = root->GetInChildren<T>(Inactive::Include);
        return found ? *found : root->Require<T>();
    }

private:
    friend class Scenes;
    void Awaken() { root->Awaken(); }

    std::unique_ptr<SceneObject> root;
    int buildIndex;
};

enum class LoadMode { Single, Additive };

/// One slice of the building of a scene. Nothing in the scene is alive until all have run.
using SceneStep = std::function<void(Scene&)>;

/// A load or unload that was asked for.
struct SceneLoad {
    float progress = 0;  // 0..1
    bool done = false;
    /// While set, a scene that is built waits to come alive; its progress stands at `kBuilt`.
    bool hold = false;

    static constexpr float kBuilt = 0.9f;
};

/// Knows the game's scenes by name, and loads and unloads them. Requests are carried out in order, between frames.
class Scenes : public Service {
public:
    /// Built each frame for a scene loading in the background. A count rather than a share of the machine's time, so
    /// that the scene comes alive on the same frame however busy the machine; one a frame left a loading screen
    /// waiting on the clock for most of each.
    static constexpr std::size_t kStepsPerFrame = 4;

    Scenes();

    /// A scene's build index is its place in the order of definition.
    void Define(std::string name, std::vector<SceneStep> steps);
    bool IsDefined(std::string_view name) const { return definitions.contains(name); }

    /// Loads the whole scene at the start of the next frame. An unknown name is logged, and done at once.
    std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Builds `kStepsPerFrame` steps each frame, so that the game keeps moving.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> Unload(std::string_view name);
    bool Busy() const { return !requests.empty(); }

    /// Where new objects go: the scene last loaded singly, unless another was chosen.
    Scene& Active() const { return *active; }
    void SetActive(Scene& scene) { active = &scene; }
    /// Null when no scene of that name is loaded.
    Scene* Loaded(std::string_view name) const;
    /// The scene whose objects survive every load.
    Scene& Persistent() const { return *persistent; }

    /// Visits the objects of all loaded scenes in hierarchy order until `visit` returns true.
    template <class Visit>
    SceneObject* Search(const Visit& visit, Inactive inactive = Inactive::Skip) const {
        const auto searchScene = [&](const Scene& scene) {
            const auto below = [&](SceneObject& object) { return &object != &scene.Root() && visit(object); };
            return scene.Root().Search(below, inactive);
        };
        for (const auto& scene : loaded)
            if (SceneObject* found = searchScene(*scene)) return found;
        return searchScene(*persistent);
    }

    /// After the scene's components are created and enabled, before their first frames.
    Event<Scene&, LoadMode> OnSceneLoaded;

private:
    friend class Runtime;

    struct Definition {
        int buildIndex;
        std::vector<SceneStep> steps;
    };

    struct Request {
        enum class Kind { Load, LoadInBackground, Unload };

        Kind kind;
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
        std::unique_ptr<Scene> scene;
        std::size_t nextStep = 0;
    };

    std::shared_ptr<SceneLoad> Ask(Request::Kind kind, std::string_view name, LoadMode mode);
    void AdvanceLoads();
    /// True once the scene is built whole.
    bool Build(Request& request);
    void Open(std::unique_ptr<Scene> scene, LoadMode mode);
    void Close(Scene& scene);
    void UnloadEverything();

    std::map<std::string, Definition, std::less<>> definitions;
    std::deque<Request> requests;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active;
};

/// Moves the object to the top of the persistent scene.
void KeepAcrossScenes(SceneObject& object);

// Searches of all loaded scenes, in hierarchy order. They visit every object: keep what they find.

SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
SceneObject* FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    SceneObject* holder =
        Use<Scenes>().Search([](SceneObject& object) { return object.Get<T>() != nullptr; }, inactive);
    return holder ? holder->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    const auto collect = [&all](SceneObject& object) {
        for (T* found : object.GetAll<T>()) all.push_back(found);
        return false;
    };
    Use<Scenes>().Search(collect, inactive);
    return all;
}

}  // namespace mirelo
