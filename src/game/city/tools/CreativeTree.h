/*
 * Holds one parent object and three lists of object references, all public, beside two methods
 * that take and return nothing.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Authoring: plants trees on placeholders.
class CreativeTree : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Parent;
    std::vector<Engine::Ref<Engine::SceneObject>> listTree;
    std::vector<Engine::Ref<Engine::SceneObject>> Tree;
    std::vector<Engine::Ref<Engine::SceneObject>> listNewTree;

    void GetTranformTree();
    void InstanceTree();
};
