/*
 * Enters the surface in the shared NavWorld on enabling and removes it on disabling.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/detail/NavWorld.h"

namespace Engine {

void NavSurface::WhenEnabled() {
    Detail::NavWorld::Get().Add(*this);
}

void NavSurface::WhenDisabled() {
    Detail::NavWorld::Get().Remove(*this);
}

}  // namespace Engine
