#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {

Ref<Canvas> Canvas::RootOf(Ref<SceneObject> object) {
    Ref<Canvas> outermost;
    for (; object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

bool Canvas::IsRoot() const {
    return RootOf(Object()) == this;
}

float Canvas::ScaleFactor() const {
    const Vec2 reference = RootOf(Object())->ReferenceSize;
    return std::min(Screen::Size().x / reference.x, Screen::Size().y / reference.y);
}

void Canvas::WhenLoaded() {
    Arrange();
}

void Canvas::WhenEnabled() {
    Canvases::Add(this);
    Arrange();
}

void Canvas::Arrange() {
    if (!IsRoot()) return;
    const float scale = ScaleFactor();
    Box()->SetSize(Screen::Size() / scale);
    const Vec3 centre(Screen::Size() / 2);
    if (Object().LocalScale() != Vec3::One * scale) Object().SetLocalScale(Vec3::One * scale);
    if (Object().Position() != centre) Object().SetPosition(centre);
}

void Canvas::PassDown(Inherited& state) const {
    if (OverrideSorting) {
        state.SortingOrder = SortingOrder;
        state.FirstEdge = state.EndEdge;
    }
}

}  // namespace Engine::Gui
