/*
 * Queues requests to load and unload scenes, and carries them out in `RunDueRequests`. A load
 * opens the scene, runs its builder with `Building` set so that new roots land there, finishes
 * assets, and only then wakes the objects and raises `Loaded`. An unload destroys the objects,
 * closes the scene and raises `Unloaded` before burying it. All of this shares one `Registry`.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Lifecycle.h"

namespace Engine {

using Detail::Lifecycle;

namespace {

/// Building a scene cannot be split up, so an asynchronous load lets a few frames pass first: time for a loading
/// screen to show.
constexpr float ProgressPerFrame = 0.3f;
// Plain loads and unloads start at this value, so they are ready at the first check.
constexpr float ReadyProgress = 0.9f;

struct Request {
    std::string Name;
    LoadMode Mode;
    bool Unloads;
    std::shared_ptr<SceneOperation> Operation;
};

struct Registry {
    std::map<std::string, std::function<void()>> Builders;
    std::vector<Request> Requests;
    std::vector<Scene*> Open;
    Scene* Main = nullptr;
    Scene* Building = nullptr;
    Event<Ref<Scene>, LoadMode> Loaded;
    Event<Ref<Scene>> Unloaded;
};

Registry& State() {
    static Registry& registry = *new Registry;
    return registry;
}

std::shared_ptr<SceneOperation> Ask(const std::string& name, LoadMode mode, bool unloads, float progress) {
    auto operation = std::make_shared<SceneOperation>(SceneOperation{.Progress = progress});
    State().Requests.push_back({name, mode, unloads, operation});
    return operation;
}

// An asynchronous load goes from 0 to 0.3, 0.6 and 0.9 in three checks, and the fourth one answers
// with `MayComplete`. While that is false, the request stays queued at 0.9.
bool IsReady(SceneOperation& operation) {
    if (operation.Progress >= ReadyProgress) return operation.MayComplete;
    operation.Progress = std::min(ReadyProgress, operation.Progress + ProgressPerFrame);
    return false;
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    return {roots.begin(), roots.end()};
}

void Scenes::Register(const std::string& name, std::function<void()> build) {
    State().Builders[name] = std::move(build);
}

bool Scenes::IsRegistered(const std::string& name) {
    return State().Builders.contains(name);
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, build] : State().Builders) names.push_back(name);
    return names;
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    Ask(name, mode, false, ReadyProgress);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    return Ask(name, mode, false, 0);
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name) {
    // Nothing is queued here, so the operation comes back finished and `RunDueRequests` never
    // raises its `Completed`.
    if (!Find(name)) return std::make_shared<SceneOperation>(SceneOperation{.Progress = 1, .IsDone = true});
    return Ask(name, LoadMode::Additive, true, ReadyProgress);
}

Ref<Scene> Scenes::Main() {
    Registry& state = State();
    // Also reached after the main scene was unloaded. The stand-by scene counts as loaded from the
    // start, because no builder will run that could wake its objects later.
    if (!state.Main) {
        state.Main = state.Open.emplace_back(new Scene(""));
        state.Main->loaded = true;
    }
    return state.Main;
}

// Gives the earliest opened scene when several share the name. The kept scene is not in `Open`, so
// it is not found here.
Ref<Scene> Scenes::Find(const std::string& name) {
    for (Scene* scene : State().Open) {
        if (scene->name == name) return scene;
    }
    return nullptr;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> scenes(State().Open.begin(), State().Open.end());
    scenes.push_back(Kept());
    return scenes;
}

Event<Ref<Scene>, LoadMode>& Scenes::Loaded() {
    return State().Loaded;
}

Event<Ref<Scene>>& Scenes::Unloaded() {
    return State().Unloaded;
}

Scene& Scenes::ForNewRoots() {
    // The scene being built comes first, so an additive load collects its own roots although
    // another scene is the main one.
    return State().Building ? *State().Building : *Main();
}

Scene& Scenes::Kept() {
    static Scene& kept = *new Scene("Kept");
    kept.loaded = true;
    return kept;
}

void Scenes::RunDueRequests() {
    // Due requests leave the queue before any of them runs, since builders and listeners may queue
    // more. Those wait for the next call.
    std::vector<Request> due;
    std::erase_if(State().Requests, [&due](const Request& request) {
        if (!IsReady(*request.Operation)) return false;
        due.push_back(request);
        return true;
    });
    for (const Request& request : due) {
        if (!request.Unloads) {
            LoadNow(request.Name, request.Mode);
        } else if (const Ref<Scene> scene = Find(request.Name)) {
            UnloadNow(*scene);
        }
        // Reached even if the name was unknown or the scene had already gone, so `IsDone` tells
        // that the request was handled, not that it succeeded.
        request.Operation->Progress = 1;
        request.Operation->IsDone = true;
        Shielded(nullptr, "the end of a scene operation", [&] { request.Operation->Completed.Raise(); });
    }
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // Tested before anything is unloaded, so a wrong name leaves the open scenes as they are.
    if (!IsRegistered(name)) return Log::Error("There is no scene named \"{}\"", name);
    Registry& state = State();
    if (mode == LoadMode::Single) {
        // A destroy hook may make new objects, and with them a fresh empty scene.
        while (!state.Open.empty()) UnloadNow(*state.Open.back());
        Time::sceneLoadedAt = Time::now;
    }

    Scene& scene = *state.Open.emplace_back(new Scene(name));
    if (mode == LoadMode::Single) state.Main = &scene;
    state.Building = &scene;
    Shielded(nullptr, "building the scene " + name, state.Builders.at(name));
    state.Building = nullptr;

    FinishLoadingAssets();
    // Set before the objects wake, so that a copy made by a hook during waking is entered by
    // `Place` instead of staying asleep.
    scene.loaded = true;
    // Works on a copy of the list, as waking objects may add or remove roots.
    Lifecycle::Enter(std::vector(scene.roots));
    Shielded(nullptr, "the notice of a loaded scene", [&] { state.Loaded.Raise(scene, mode); });
}

// Repeats the destruction until no root is left, because destroy hooks may add new ones. The scene
// leaves `Open` and `Main` before the notice, so listeners no longer find it by name but can still
// read the one they are given.
void Scenes::UnloadNow(Scene& scene) {
    Registry& state = State();
    while (!scene.roots.empty()) Lifecycle::DestroyTrees(scene.roots);
    std::erase(state.Open, &scene);
    if (state.Main == &scene) state.Main = nullptr;
    scene.loaded = false;
    // The unnamed scene that `Main` makes on demand goes without a notice.
    if (!scene.name.empty()) Shielded(nullptr, "the notice of an unloaded scene", [&] { state.Unloaded.Raise(scene); });
    Lifecycle::Bury(scene);
}

// Gathers the roots of all scenes, the kept one included, and destroys them in one call. The
// scenes themselves stay open and no `Unloaded` is raised.
void Scenes::UnloadAll() {
    std::vector<SceneObject*> roots;
    for (const Ref<Scene>& scene : All()) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    Lifecycle::DestroyTrees(roots);
}

}  // namespace Engine
