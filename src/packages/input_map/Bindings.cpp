#include "packages/input_map/Bindings.h"

#include <set>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace InputMap {

using namespace Engine;

namespace {

/// Keys held while the player typed. Each stays the typing's until it is let go, so that a key held on as the typing
/// ends does not read as a new press.
std::set<Key>& TypedKeys() {
    static std::set<Key> keys;
    return keys;
}

float ReadKey(Key key) {
    if (IsMouseButton(key)) return Input::CursorLocked() && Input::Held(key) ? 1.0f : 0.0f;
    std::set<Key>& typed = TypedKeys();
    if (!Input::Held(key)) {
        typed.erase(key);
        return 0;
    }
    if (Input::IsTyping()) typed.insert(key);
    return typed.contains(key) ? 0.0f : 1.0f;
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
