#pragma once

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine test with a canvas whose units are the pixels of a 1920 x 1080 screen.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        Engine::Screen::SetSize(1920, 1080);
        canvas = Spawn<Engine::Gui::Canvas>()->Object();
    }

    /// An image that takes pointers, placed from its parent's bottom-left corner.
    Engine::Ref<Engine::SceneObject> AddArea(Engine::Rect area, Engine::Ref<Engine::SceneObject> parent = nullptr) {
        const auto object = (parent ? parent : canvas)->AddChild("Area");
        Engine::Gui::Rectangle::Of(object)->Place(Engine::Gui::At::BottomLeft, area.Min(), area.Size());
        object->AddComponent<Engine::Gui::Image>()->TakesPointer = true;
        return object;
    }

    void Touch(Engine::TouchPhase phase, Engine::Vec2 position, int finger = 0) {
        Engine::Input::PostTouch(finger, phase, position);
        RunFrames();
    }

    void Tap(Engine::Vec2 position) {
        Touch(Engine::TouchPhase::Began, position);
        Touch(Engine::TouchPhase::Ended, position);
    }

    /// What the canvases would draw now.
    static Engine::Overlay Paint() {
        Engine::Overlay overlay;
        Engine::Overlay::Painting().Raise(overlay);
        return overlay;
    }

    Engine::Ref<Engine::SceneObject> canvas;
};

}  // namespace Testing
