#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Pointer.h"

namespace Kr::Scripts {

/// The area of the screen that turns the view under a dragging finger.
class TouchLook : public Engine::Component, public Engine::Gui::IPressListener, public Engine::Gui::IDragListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    struct TouchInfo {
        int id = 0;
        Engine::Vec2 pos;
        bool isMouse = false;
    };

    std::string inputIDActionPress = "Look";
    std::string inputIDActionX = "LookHorizontal";
    std::string inputIDActionY = "LookVertical";
    bool ignoreBlockInput = false;
    bool usePointer = false;  ///< Listens to its own pointer events instead of polling all touches.
    float sensityLookX = 1.0f;
    float sensityLookY = 1.0f;

    bool LookInput() const { return lookInput; }
    void SetLookInput(bool looking);
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

    void EachFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;

    // A free mouse stands in for a finger.
    static std::optional<TouchInfo> IsTouchDown();
    static std::optional<TouchInfo> IsTouchUp();
    static std::optional<TouchInfo> GetTouch(int id);

private:
    bool IsBlocked() const;
    void WriteAxes(Engine::Vec2 delta);

    int touchLookID = 0;
    bool lookInput = false;
    Engine::Vec2 lastTouchPosition;
    Engine::Vec2 point;
    int lastFrameDrag = 0;
};

}  // namespace Kr::Scripts
