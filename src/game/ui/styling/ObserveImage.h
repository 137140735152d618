#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

/// A tab's image, and the page whose being open it shows.
struct ObserveImage {
    Engine::Ref<Engine::Gui::Image> buttonImage;
    Engine::Ref<Engine::SceneObject> transformImage;
    Engine::Ref<Engine::SceneObject> observeObject;
};
