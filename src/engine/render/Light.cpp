/*
 * Lists each light in the render world by raw pointer while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/detail/RenderWorld.h"

namespace Engine {

void Light::WhenEnabled() {
    Detail::RenderWorld::Get().Lights.push_back(this);
}

void Light::WhenDisabled() {
    std::erase(Detail::RenderWorld::Get().Lights, this);
}

}  // namespace Engine
