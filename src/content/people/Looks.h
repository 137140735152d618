#pragma once

#include <string>

#include "content/kit/Palette.h"

namespace Content::People {

enum class Physique { Average, Slender, Stout, Muscular, Machine };
enum class Hair { Bald, Short, Quiff, Long, Ponytail, Bun, Curls, Mohawk };
enum class Beard { None, Moustache, Full };
enum class FaceWear { None, Glasses, Shades, HeroMask, Scarf };
enum class Hat { None, Cap, Beanie, Headband, Fedora, Cowboy, PeakedCap, Helmet, HardHat };
enum class Top { Vest, TShirt, Sweater, Hoodie, Jacket, Suit, Overalls, Uniform, Armour, SuperSuit };
enum class Bottom { Trousers, Shorts, Skirt, Boots, SuperSuit };

/// All that one person looks like. A `Machine` is a robot: it takes only the colours of its top, trim and bottom.
struct Looks {
    using Color = Engine::Color;

    std::string Name;
    Physique Build = Physique::Average;
    float Size = 1;  ///< The model's scale; 1 is 1.8 m tall.
    Color Skin = Palette::SkinTones[1];

    Hair Haircut = Hair::Short;
    Color HairColor = Palette::HairTones[1];
    Beard Whiskers = Beard::None;
    FaceWear OnFace = FaceWear::None;
    Hat OnHead = Hat::None;
    Color HatColor = Palette::Charcoal;

    Top Above = Top::TShirt;
    Color TopColor = Palette::White;
    Color Trim = Palette::White;  ///< The shirt under a jacket, a tie, a stripe, an emblem, a hatband.
    Bottom Below = Bottom::Trousers;
    Color BottomColor = Palette::Navy;
    Color Shoes = Palette::Charcoal;
};

}  // namespace Content::People
