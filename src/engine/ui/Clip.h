#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Cuts its object and all below to its rectangle, for drawing and for pointers.
class Clip : public Widget {
public:
    bool Round = false;  ///< Cuts to the ellipse inside the rectangle.

    void PassDown(Inherited& state) const override;
};

}  // namespace Engine::Gui
