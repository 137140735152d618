/*
 * Work, Rotate and RotateCanvas only flip flags; EachFrame reads them on its next call and does
 * the work.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Exercises the message log and turning widgets.
class TestUI : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Rectangle> UIObject;
    Engine::Ref<Engine::Gui::Rectangle> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

    void EachFrame() override;

private:
    // Seconds until the next message is due; zero or less means now.
    float timer = 0.0f;
};
