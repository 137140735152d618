#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

/// The pieces that the services' screens are made of. Places are offsets from the parent's centre, in canvas units.
namespace Services::Widgets {

inline constexpr Engine::Color Ink = Engine::Color::Hex(0x1B2430);
inline constexpr Engine::Color Paper = Engine::Color::Hex(0xF6F3EC);
inline constexpr Engine::Color Muted = Engine::Color::Hex(0x5B6675);
inline constexpr Engine::Color Accent = Engine::Color::Hex(0x2E9E5B);

/// A canvas above all of the game's own, kept across scenes. A higher layer lies above a lower one.
Engine::Ref<Engine::SceneObject> MakeCanvas(const std::string& name, int layer);
/// Fills the parent and stops pointers.
void AddBackdrop(Engine::SceneObject& parent, Engine::Color colour);
Engine::Ref<Engine::Gui::Image> AddBox(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 place,
                                       Engine::Vec2 size, Engine::Color colour);
Engine::Ref<Engine::Gui::Label> AddText(Engine::SceneObject& parent, const std::string& text, Engine::Vec2 place,
                                        Engine::Vec2 size, float fontSize, Engine::Color colour);
/// The button's object takes its first caption as its name.
Engine::Ref<Engine::Gui::Button> AddButton(Engine::SceneObject& parent, const std::string& caption, Engine::Vec2 place,
                                           Engine::Color colour);

}  // namespace Services::Widgets
