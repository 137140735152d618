#include "packages/input_map/Bindings.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace InputMap {

using namespace Engine;

namespace {

float ReadKey(Key key) {
    const bool counts = IsMouseButton(key) ? Input::CursorLocked() : !Input::IsTyping();
    return counts && Input::Held(key) ? 1.0f : 0.0f;
}

float ReadMouse(Mouse source) {
    const Vec2 motion = Input::CursorLocked() ? Input::MouseDelta() : Vec2::Zero;
    switch (source) {
        case Mouse::X:
            return motion.x / Screen::Size().x;
        case Mouse::Y:
            return motion.y / Screen::Size().y;
        case Mouse::Moving:
            return motion == Vec2::Zero ? 0.0f : 1.0f;
        case Mouse::Wheel:
            return Input::WheelDelta();
    }
    return 0;
}

}  // namespace

float Binding::Read() const {
    return Scale * (IsKey() ? ReadKey(std::get<Key>(Source)) : ReadMouse(std::get<Mouse>(Source)));
}

}  // namespace InputMap
