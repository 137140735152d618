#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"

namespace Engine {

namespace Detail {
class Lifecycle;
}

/// The root objects that were loaded together. A `Ref` to it is empty once it is unloaded.
class Scene final : public Referent {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    /// False while its builder runs: its objects sleep until then.
    bool IsLoaded() const { return loaded; }
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class Detail::Lifecycle;
    friend class Scenes;

    std::string name;
    bool loaded = false;
    std::vector<SceneObject*> roots;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    float Progress = 0;  ///< 0 to 1. A load waits at 0.9 while it may not complete.
    bool MayComplete = true;
    bool IsDone = false;
    Event<> Completed;
};

/// Loads and unloads scenes by name. Every request takes effect at the start of a later frame.
class Scenes {
public:
    /// `build` makes the scene's objects with `SceneObject::Create` and `Instantiate`; they wake when it returns.
    static void Register(const std::string& name, std::function<void()> build);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    /// Takes effect at the next frame. An unknown name is a logged error.
    static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Takes a few frames and reports progress.
    static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Done at once when no such scene is loaded.
    static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

    /// The scene last loaded singly; new roots go there. Before any load it is an empty one.
    static Ref<Scene> Main();
    static Ref<Scene> Find(const std::string& name);
    /// In order of loading, then the holder of the kept roots.
    static std::vector<Ref<Scene>> All();

    /// After the scene's objects woke and before they start.
    static Event<Ref<Scene>, LoadMode>& Loaded();
    /// After the scene's objects were destroyed; the scene itself can still be read.
    static Event<Ref<Scene>>& Unloaded();

private:
    friend class Detail::Lifecycle;
    friend class Frame;

    static Scene& ForNewRoots();
    static Scene& Kept();
    static void RunDueRequests();
    static void LoadNow(const std::string& name, LoadMode mode);
    static void UnloadNow(Scene& scene);
    static void UnloadAll();
};

}  // namespace Engine
