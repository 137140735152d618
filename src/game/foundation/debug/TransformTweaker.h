#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Tools {

/// Authoring aid that copies poses from one tree of objects to another.
class TransformTweaker : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> TargetTransform;
    Engine::Ref<Engine::SceneObject> ChangeableTransform;
    bool recursive = false;
    bool copyLocalValue = false;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    int howDeep = 0;

    void Tweak();

private:
    void Copy(const Engine::SceneObject& from, Engine::SceneObject& to);

    int counterDepth = 0;
};

}  // namespace Game::Tools
