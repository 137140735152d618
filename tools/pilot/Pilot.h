#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"

namespace Tools {

/// Works the game as a player does: it sees what is on the screen, and acts only through the keyboard, the mouse and
/// the touch screen. The play tests and the bot are built on it. What it cannot do, it throws about.
class Pilot {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    virtual ~Pilot() = default;

    // Time, in real seconds.
    void PassFrames(int count = 1);
    void Pass(float seconds);
    /// False when the time runs out first.
    bool PassUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // Keys and mouse buttons.
    void Hold(Engine::Key key);
    void Release(Engine::Key key);
    /// Holds the key for a time, lets go, and gives the game a frame to notice.
    void Press(Engine::Key key, float seconds = 0.05f);
    /// Moves the mouse by this many pixels, evenly over the time.
    void MoveMouse(Engine::Vec2 pixels, float seconds = 0.2f);

    /// Moves the mouse to a point, pixels y up, and clicks there with the left button.
    void ClickAt(Engine::Vec2 point);
    /// Clicks a widget with the mouse, as `Tap` does with a finger.
    void Click(const std::string& name);
    /// Presses the left button at one point and lets it go at another, moving the mouse evenly over the time.
    void MouseDrag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.3f);
    /// Turns the mouse wheel by notches where the mouse is: negative ones turn it towards the player.
    void TurnWheel(float notches);

    // Fingers. Points are pixels, y up.
    void FingerDown(int finger, Engine::Vec2 point);
    void FingerMove(int finger, Engine::Vec2 point);
    void FingerUp(int finger, Engine::Vec2 point);
    void TapAt(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.3f);

    // Widgets are named by their object's name or by their whole text. Only one that a finger can reach counts.
    static Engine::Ref<Engine::SceneObject> FindWidget(const std::string& name);
    /// Waits a few seconds for the widget to be there, and returns its middle.
    Engine::Vec2 PointOf(const std::string& name);
    void Tap(const std::string& name);
    /// Taps the widgets one after the other, letting the game run for `pause` after each.
    void TapEach(const std::vector<std::string>& names, float pause = 0.4f);
    /// Whether a label that is shown contains the text.
    static bool Sees(const std::string& text);
    static std::vector<std::string> VisibleTexts();
    /// The middle of a widget.
    static Engine::Vec2 MiddleOf(Engine::Ref<Engine::SceneObject> widget);
    /// Whether a finger put on its middle would land on it.
    static bool CanReach(Engine::Ref<Engine::SceneObject> widget);

    /// From the splash: waits for the home screen, taps Play and waits until the hero is under control.
    void EnterCity();

protected:
    /// Runs one frame of the game.
    virtual void RunFrame() = 0;
};

}  // namespace Tools
