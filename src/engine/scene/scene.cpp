/*
 * Carries out loads and unloads of scenes from a queue and finds objects across the loaded ones.
 * Load, LoadInBackground and Unload only add a request and hand back its shared status;
 * AdvanceLoads later takes requests from the front, lets Build run the scene's steps, and then
 * calls Open or Close. A scene is built asleep under its hidden root, and Open wakes it once it is
 * in the list. Close takes a scene off the list before destroying it, then settles which scene is
 * active.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace mirelo {
namespace {

constexpr int kNoBuildIndex = -1;

// A std::exception ends here as a log line, so one bad step or listener does not stop the queue.
template <class Call>
void GuardedForScene(const std::string& sceneName, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogError("scene \"{}\": {}", sceneName, error.what());
    }
}

}  // namespace

// With the root marked as being built, objects added below it start inactive and their hooks wait
// for Awaken.
Scene::Scene(std::string name, int buildIndex) : root(new SceneObject(std::move(name))), buildIndex(buildIndex) {
    root->scene = this;
    root->beingBuilt = true;
}

Scene::~Scene() {
    // The last hooks run while the tree is still whole; the root is freed only after this body.
    root->Finish();
}

SceneObject& Scene::Add(std::string name, Vec3 position, Quat rotation) {
    return root->AddChild(std::move(name), position, rotation);
}

void Scene::Adopt(SceneObject& object) {
    object.MoveUnder(*root, Keep::WorldPose);
}

Scenes::Scenes() : persistent(std::make_unique<Scene>("Persistent", kNoBuildIndex)) {
    persistent->Awaken();
    // A nameless scene is there from the start, so that Active() is valid before the first load.
    active = loaded.emplace_back(std::make_unique<Scene>("", kNoBuildIndex)).get();
    active->Awaken();
}

void Scenes::Define(std::string name, std::vector<SceneStep> steps) {
    const int buildIndex = static_cast<int>(definitions.size());
    definitions.insert_or_assign(std::move(name), Definition{buildIndex, std::move(steps)});
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
    return Ask(Request::Kind::Load, name, mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
    return Ask(Request::Kind::LoadInBackground, name, mode);
}

std::shared_ptr<SceneLoad> Scenes::Unload(std::string_view name) {
    return Ask(Request::Kind::Unload, name, LoadMode::Additive);
}

std::shared_ptr<SceneLoad> Scenes::Ask(Request::Kind kind, std::string_view name, LoadMode mode) {
    if (IsDefined(name)) return requests.emplace_back(kind, std::string(name), mode).status;
    LogError("there is no scene \"{}\"", name);
    // A finished status keeps a caller that waits for `done` from waiting forever.
    return std::make_shared<SceneLoad>(1.0f, true);
}

Scene* Scenes::Loaded(std::string_view name) const {
    const auto found = std::ranges::find_if(loaded, [name](const auto& scene) { return scene->Name() == name; });
    return found != loaded.end() ? found->get() : nullptr;
}

void Scenes::AdvanceLoads() {
    // What a scene asks for as it opens waits for the next frame, so that it gets at least one.
    for (size_t count = requests.size(); count > 0; --count) {
        Request& front = requests.front();
        // A request that is not ready blocks those behind it, which keeps the order. A held scene
        // comes through here again each time, and Build then has no steps left to run.
        if (front.kind != Request::Kind::Unload && (!Build(front) || front.status->hold)) return;
        Request request = std::move(front);
        requests.pop_front();
        if (request.scene) {
            Open(std::move(request.scene), request.mode);
        } else if (Scene* scene = Loaded(request.name)) {
            Close(*scene);
        }
        *request.status = {1, true};
    }
}

bool Scenes::Build(Request& request) {
    const Definition& definition = definitions.find(request.name)->second;
    if (!request.scene) request.scene = std::make_unique<Scene>(request.name, definition.buildIndex);
    // `built` counts the steps of this call, `nextStep` those of all calls. With 10 steps in the
    // background, the calls run 4, 4 and 2, and a fourth returns true; a plain Load runs all 10 in
    // one call.
    for (std::size_t built = 1; request.nextStep < definition.steps.size(); ++built) {
        // The index moves on before the step runs, so a step that throws is skipped rather than
        // repeated.
        GuardedForScene(request.name, [&] { definition.steps[request.nextStep++](*request.scene); });
        request.status->progress = SceneLoad::kBuilt * (float(request.nextStep) / definition.steps.size());
        // A scene comes alive on a frame after its last step, as waking it takes a while of its own.
        const bool last = request.nextStep == definition.steps.size();
        if (request.kind == Request::Kind::LoadInBackground && (last || built == kStepsPerFrame)) return false;
    }
    request.status->progress = SceneLoad::kBuilt;
    return true;
}

void Scenes::Open(std::unique_ptr<Scene> opening, LoadMode mode) {
    while (mode == LoadMode::Single && !loaded.empty()) Close(*loaded.back());
    Scene& scene = *loaded.emplace_back(std::move(opening));
    // Set before Awaken, so that objects made by the first hooks go into the new scene.
    if (mode == LoadMode::Single) active = &scene;
    scene.Awaken();
    GuardedForScene(scene.Name(), [&] { OnSceneLoaded.Raise(scene, mode); });
}

void Scenes::Close(Scene& scene) {
    // The scene must be in `loaded`, as the result is used unchecked.
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    auto closing = std::move(*place);
    loaded.erase(place);
    // Objects made by its last hooks go down with it.
    Scene* const wasActive = std::exchange(active, &scene);
    closing.reset();
    // If the closed scene was the active one, the first still loaded takes over, or the persistent
    // one when none is left.
    active = wasActive != &scene ? wasActive : loaded.empty() ? persistent.get() : loaded.front().get();
}

void Scenes::UnloadEverything() {
    requests.clear();
    while (!loaded.empty()) Close(*loaded.back());
    // The old persistent scene lives until the end of this function, so its last hooks already
    // find the new one in place.
    const auto closing = std::exchange(persistent, std::make_unique<Scene>("Persistent", kNoBuildIndex));
    active = persistent.get();
}

void KeepAcrossScenes(SceneObject& object) {
    Use<Scenes>().Persistent().Adopt(object);
}

SceneObject* FindObject(std::string_view name, Inactive inactive) {
    return Use<Scenes>().Search([name](SceneObject& object) { return object.name == name; }, inactive);
}

SceneObject* FindWithTag(std::string_view tag, Inactive inactive) {
    return Use<Scenes>().Search([tag](SceneObject& object) { return object.tag == tag; }, inactive);
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive) {
    std::vector<SceneObject*> all;
    const auto collect = [&](SceneObject& object) {
        if (object.tag == tag) all.push_back(&object);
        // Returning false keeps the search going through the remaining objects.
        return false;
    };
    Use<Scenes>().Search(collect, inactive);
    return all;
}

}  // namespace mirelo
