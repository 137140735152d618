#include "engine/ui/CanvasGroup.h"

#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {

void CanvasGroup::PassDown(Inherited& state) const {
    state.Alpha *= Math::Clamp01(Alpha);
    state.BlocksPointer = state.BlocksPointer && BlocksPointer;
}

}  // namespace Engine::Gui
