#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quests {

/// A set of scene-object tags.
struct TagMask {
    std::vector<std::string> Tags = {"Player"};

    bool Contains(const std::string& tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }
};

/// Reports what enters and leaves the trigger on its object: the collider's object, or failing that the object of its
/// rigid body, whichever has a tag of the mask.
class TriggerEvent : public Engine::Component {
public:
    TagMask Mask;
    Engine::Event<Engine::Ref<Engine::SceneObject>> Entered;
    Engine::Event<Engine::Ref<Engine::SceneObject>> Exited;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<Engine::SceneObject> Match(const Engine::Collider& other) const;
};

}  // namespace Quests
