#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "packages/tween/Ease.h"

/// Moves a value to another over time.
///
///     Tween::Scale(model, Vec3::One, 0.5f).Easing(Ease::OutExponential).OnComplete([this] { Settle(); });
///
/// A tween reads its start value when its delay is over, ignores the time scale, and ends silently with its target.
namespace Tween {

struct Running;

/// Names a tween and sets its options. Every operation is harmless once the tween has ended.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Running> tween) : running(std::move(tween)) {}

    Handle Delay(float seconds) const;
    Handle Easing(Ease ease) const;
    /// For `StopId`.
    Handle Id(std::string id) const;
    /// Starts this tween, after its own delay, when `earlier` completes; stopping that one stops this one.
    Handle After(Handle earlier) const;
    /// After each change of the value.
    Handle OnUpdate(std::function<void()> callback) const;
    Handle OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is, and calls nothing.
    void Stop() const;

private:
    template <class Change>
    Handle With(Change change) const;

    std::weak_ptr<Running> running;
};

using Target = Engine::Ref<Engine::Referent>;

/// Any number of `target`, through a getter and a setter.
Handle Value(Target target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
/// As above from a given start, which is set at once.
Handle FromTo(Target target, std::function<void(float)> set, float from, float to, float seconds);

Handle Move(Engine::Ref<Engine::SceneObject> object, Engine::Vec3 to, float seconds);
Handle MoveLocal(Engine::Ref<Engine::SceneObject> object, Engine::Vec3 to, float seconds);
Handle Scale(Engine::Ref<Engine::SceneObject> object, Engine::Vec3 to, float seconds);
/// These two go the short way.
Handle Rotate(Engine::Ref<Engine::SceneObject> object, Engine::Quat to, float seconds);
Handle RotateLocal(Engine::Ref<Engine::SceneObject> object, Engine::Quat to, float seconds);
/// Counts each local Euler angle from its present value to `to`, so 1080 makes three turns.
Handle Spin(Engine::Ref<Engine::SceneObject> object, Engine::Vec3 to, float seconds);

Handle Volume(Engine::Ref<Engine::AudioSource> source, float to, float seconds);
Handle Tint(Engine::Ref<Engine::Gui::Graphic> graphic, Engine::Color to, float seconds);
Handle Fade(Engine::Ref<Engine::Gui::Graphic> graphic, float alpha, float seconds);
Handle FadeGroup(Engine::Ref<Engine::Gui::CanvasGroup> group, float alpha, float seconds);
Handle SizeDelta(Engine::Ref<Engine::Gui::Rectangle> rectangle, Engine::Vec2 to, float seconds);
Handle AnchoredPosition(Engine::Ref<Engine::Gui::Rectangle> rectangle, Engine::Vec2 to, float seconds);

void StopId(const std::string& id);
void StopTarget(Target target);

}  // namespace Tween
