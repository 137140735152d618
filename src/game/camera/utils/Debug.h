/*
 * Declares stateless helpers for scene objects, plus checks and logging that pass through to the
 * engine's log. Log has two forms, one for a format string with its values and one for a single
 * value.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Utils {

/// Small operations on scene objects, and logging, for the rig.
class Debug {
public:
    static void SetActive(Engine::Ref<Engine::SceneObject> target, bool status);
    static bool IsActive(Engine::Ref<Engine::SceneObject> target);
    static void SetActiveRecursively(Engine::Ref<Engine::SceneObject> target, bool status);
    static void SetVisible(Engine::Ref<Engine::SceneObject> target, bool status, bool includeInactive);
    static void EnableCollider(Engine::Ref<Engine::SceneObject> target, bool status);
    static Engine::Vec3 GetCentroid(Engine::Ref<Engine::SceneObject> target);
    // The flag has no effect: the target is destroyed in the same way for true and false.
    static void Destroy(Engine::Ref<Engine::SceneObject> target, bool allowDestroyingAssets);

    // A failed check is logged and execution goes on, so code after it must still cope with the
    // failure.
    static void Assert(bool condition, const std::string& message);
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... values) {
        Engine::Log::Info(format, std::forward<Args>(values)...);
    }
    // A string literal is an array, so the constraint below sends it to the format overload.
    template <class T>
    static void Log(const T& value)
        requires(!std::is_array_v<T>)
    {
        Engine::Log::Info("{}", value);
    }
    /// The log cannot be taken back.
    static void ClearLog() {}
};

}  // namespace Game::Character::Utils
