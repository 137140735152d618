/*
 * Runs all tweens from one shared list, which a callback in the tween phase of the frame advances.
 * Start appends a record and returns a Handle with a weak pointer, so the list, or a later tween
 * chained to the record, is what keeps it alive. Options are written into the record after Start
 * has returned; they still count, because nothing is read from it before the next pass. Stopping
 * just sets a flag, and the pass drops flagged records at its end.
 */
#include "packages/tween/Tween.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rectangle.h"

namespace Tween {

using namespace Engine;

struct Running {
    using Setter = std::function<void(float fraction)>;

    Tween::Target Target;
    std::function<Setter()> Begin;  ///< Reads the start value.
    float Duration = 0;
    float Delay = 0;
    Tween::Ease Ease = Ease::OutQuadratic;
    std::string Id;
    // Shared, so that Completed can still be read after the list has dropped the earlier record.
    std::shared_ptr<Running> Earlier;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;

    // Empty until the delay is over; Begin then makes it, with the start value captured inside.
    Setter Set;
    float Elapsed = 0;
    // A stopped tween is Ended but not Completed, which tells a follower to end too instead of
    // starting.
    bool Ended = false;
    bool Completed = false;
};

namespace {

// One step of one tween: wait for the earlier tween, wait out the delay, then apply the value and
// report.
void Advance(Running& tween) {
    if (!tween.Target) tween.Ended = true;
    // Elapsed stands still while waiting here, so the tween's own delay counts from the completion
    // of the earlier one.
    if (tween.Earlier && !tween.Earlier->Completed) {
        tween.Ended |= tween.Earlier->Ended;
        return;
    }
    tween.Elapsed += Time::UnscaledDelta();
    // Tested before Begin and Set, which would otherwise reach through a target that is gone.
    if (tween.Ended || tween.Elapsed < tween.Delay) return;

    if (!tween.Set) tween.Set = tween.Begin();
    // With Delay 0.5, Duration 2 and Elapsed 1.5, t is 0.5, which OutQuadratic turns into 0.75. A
    // zero duration goes straight to the end.
    const float t = tween.Duration > 0 ? (tween.Elapsed - tween.Delay) / tween.Duration : 1;
    tween.Set(Eased(tween.Ease, t));
    if (tween.OnUpdate) tween.OnUpdate();
    // Set or OnUpdate may have stopped this tween, and then OnComplete must not run.
    if (t < 1 || tween.Ended) return;

    // Set before the callback, so that IsRunning is already false inside it and followers may
    // start even if it throws.
    tween.Ended = tween.Completed = true;
    if (tween.OnComplete) tween.OnComplete();
}

void AdvanceAll(std::vector<std::shared_ptr<Running>>& tweens) {
    // Callbacks may append tweens during the loop. The count is taken beforehand, so those wait
    // for the next pass, and the loop goes by index because appending can move the vector's
    // storage.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Running& tween = *tweens[i];
        try {
            Advance(tween);
        } catch (...) {
            // An exception ends this tween alone; the rest of the list still advances.
            tween.Ended = true;
            Log::CaughtError(tween.Target.Get(), "a tween");
        }
    }
    // Erased after the loop, since removal inside it would shift the indices.
    std::erase_if(tweens, [](const auto& tween) { return tween->Ended; });
}

// The first call creates the list and joins the frame phase, once. The list is never freed, so it
// stays usable while other static objects are destroyed at exit.
std::vector<std::shared_ptr<Running>>& All() {
    static auto& tweens = []() -> auto& {
        Frame::Join(Phase::Tween, [] { AdvanceAll(All()); });
        return *new std::vector<std::shared_ptr<Running>>;
    }();
    return tweens;
}

// Returns the target itself at 1, because the sum could miss it by a rounding error. Fractions
// above 1 go past it: from 0 to 10, 1.1 gives 11.
template <class T>
T Between(T from, T to, float fraction) {
    return fraction == 1 ? to : from + (to - from) * fraction;
}

// Being no template, this overload wins for rotations, which must turn along an arc and not blend
// by component.
Quat Between(Quat from, Quat to, float fraction) {
    return Quat::Slerp(from, to, fraction);
}

// Wraps the getter and setter in two stages: begin reads the start value when it is called, and
// the setter it returns keeps that value for the rest of the tween.
template <class T, class Get, class Set>
Handle Start(Target target, Get get, Set set, T to, float seconds) {
    const auto begin = [get, set, to]() -> Running::Setter {
        return [set, to, from = T(get())](float fraction) { set(Between(from, to, fraction)); };
    };
    // Fields not listed keep their defaults: no delay and OutQuadratic.
    return Handle(All().emplace_back(std::make_shared<Running>(Running{target, begin, seconds})));
}

/// A tween of a property that has a getter and a setter.
template <class Holder, class T>
Handle OfProperty(Ref<Holder> holder, T (Holder::*get)() const, void (Holder::*set)(T), T to, float seconds) {
    return Start(
        holder, [holder, get] { return (*holder.*get)(); }, [holder, set](T value) { (*holder.*set)(value); }, to,
        seconds);
}

/// A tween of a public field, which `field(holder)` names.
template <class Holder, class Field, class T>
Handle OfField(Ref<Holder> holder, Field field, T to, float seconds) {
    // std::invoke accepts a pointer to a member as well as a function that returns a reference, so
    // Volume and Fade can share this.
    return Start(
        holder, [holder, field] { return std::invoke(field, *holder); },
        [holder, field](T value) { std::invoke(field, *holder) = value; }, to, seconds);
}

}  // namespace

template <class Change>
Handle Handle::With(Change change) const {
    // The lock keeps the record alive during the change; when the record is gone, nothing happens
    // and the chain of calls goes on.
    if (const auto tween = running.lock()) change(*tween);
    return *this;
}

Handle Handle::Delay(float seconds) const {
    return With([&](Running& tween) { tween.Delay = seconds; });
}

Handle Handle::Easing(Ease ease) const {
    return With([&](Running& tween) { tween.Ease = ease; });
}

Handle Handle::Id(std::string id) const {
    return With([&](Running& tween) { tween.Id = std::move(id); });
}

// If the earlier tween has completed and its record is gone, the lock gives null and this one does
// not wait.
Handle Handle::After(Handle earlier) const {
    return With([&](Running& tween) { tween.Earlier = earlier.running.lock(); });
}

Handle Handle::OnUpdate(std::function<void()> callback) const {
    return With([&](Running& tween) { tween.OnUpdate = std::move(callback); });
}

Handle Handle::OnComplete(std::function<void()> callback) const {
    return With([&](Running& tween) { tween.OnComplete = std::move(callback); });
}

// Also true while the tween is still waiting for its delay or for an earlier tween.
bool Handle::IsRunning() const {
    const auto tween = running.lock();
    return tween && !tween->Ended && tween->Target;
}

void Handle::Stop() const {
    With([](Running& tween) { tween.Ended = true; });
}

Handle Value(Target target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Start(target, std::move(get), std::move(set), to, seconds);
}

Handle FromTo(Target target, std::function<void(float)> set, float from, float to, float seconds) {
    set(from);
    // The getter returns the constant, so a change to the value during a delay does not shift the
    // start.
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Handle Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Handle MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Handle Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Handle Rotate(Ref<SceneObject> object, Quat to, float seconds) {
    return OfProperty(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Handle RotateLocal(Ref<SceneObject> object, Quat to, float seconds) {
    return OfProperty(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

// Vec3 selects the linear Between, so the angles are plain numbers: from 0 to 1080, a fraction of
// 0.5 gives 540.
Handle Spin(Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfProperty(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, to, seconds);
}

Handle Volume(Ref<AudioSource> source, float to, float seconds) {
    return OfField(source, &AudioSource::Volume, to, seconds);
}

Handle Tint(Ref<Gui::Graphic> graphic, Color to, float seconds) {
    return OfField(graphic, &Gui::Graphic::Tint, to, seconds);
}

Handle Fade(Ref<Gui::Graphic> graphic, float alpha, float seconds) {
    // Returns a reference to the alpha alone, so red, green and blue keep whatever others set
    // meanwhile.
    return OfField(
        graphic, [](Gui::Graphic& faded) -> float& { return faded.Tint.a; }, alpha, seconds);
}

Handle FadeGroup(Ref<Gui::CanvasGroup> group, float alpha, float seconds) {
    return OfField(group, &Gui::CanvasGroup::Alpha, alpha, seconds);
}

Handle SizeDelta(Ref<Gui::Rectangle> rectangle, Vec2 to, float seconds) {
    return OfProperty(rectangle, &Gui::Rectangle::SizeDelta, &Gui::Rectangle::SetSizeDelta, to, seconds);
}

Handle AnchoredPosition(Ref<Gui::Rectangle> rectangle, Vec2 to, float seconds) {
    return OfProperty(rectangle, &Gui::Rectangle::AnchoredPosition, &Gui::Rectangle::SetAnchoredPosition, to, seconds);
}

// Several tweens may share an id. The |= leaves those that have already ended as they are.
void StopId(const std::string& id) {
    for (const auto& tween : All()) tween->Ended |= tween->Id == id;
}

void StopTarget(Target target) {
    for (const auto& tween : All()) tween->Ended |= tween->Target == target;
}

}  // namespace Tween
