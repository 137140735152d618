#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Content::Ui {

/// The interface's pictograms. They are white, to be tinted; only the last three have colours of their own.
// clang-format off
enum class Icon {
    None,
    Play, Pause, Close, Check, Plus, Minus, Left, Right, Up, Down, Menu, Settings, Home, Info, Question, Warning,
    Lock, Clock, Calendar, Sound, Music, Radio, Video, Camera, Eye, Globe, Chat, Cart, Gift, Trophy, Crown, Star,
    Heart, Shield, Bolt, Flame, Skull, Medkit, Upgrade, Wrench, Dice, Wheel, Shirt, Hat, Person, Building, Map, Pin,
    Flag, Quest, Pointer, Target, Reload, Swap, Door, Run, Jump, Kick, Fist, Bat, Pistol, Rifle, Rocket, Grenade,
    Ammo, Steering, Pedal, Brake, Car, Taxi, Bike, Tank, Helicopter, Plane, Robot, Train, Badge, Dot, Coin, Cash,
    Gem,
    Count
};
// clang-format on

/// Empty for `Icon::None`.
Engine::Ref<Engine::Sprite> IconSprite(Icon icon);
/// Drawn on a square of this many pixels, for a picture whose size comes from its sprite's.
Engine::Ref<Engine::Sprite> IconSprite(Icon icon, int pixels);
/// The icon in a colour on a dark, rimmed disc, which reads on a map and over the world.
Engine::Ref<Engine::Sprite> BadgeSprite(Icon icon, Engine::Color color);

/// Lets texts show `<icon=money>`, `<icon=coin>`, `<icon=gem>`, `<icon=star>` and `<icon=video>`. Making a canvas does.
void RegisterTextIcons();

}  // namespace Content::Ui
