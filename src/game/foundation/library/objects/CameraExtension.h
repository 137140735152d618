#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "game/foundation/collections/ArrayExtension.h"

/// Finds an enabled camera by the name of its object.
class CameraExtension {
public:
    static Engine::Ref<Engine::Camera> getCameraByName(const std::string& name) {
        return ArrayExtension::Find(Engine::Camera::All(),
                                    [&](const Engine::Camera* camera) { return camera->Object().Name() == name; });
    }
};
