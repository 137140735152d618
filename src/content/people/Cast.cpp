/*
 * Holds the looks of the city's people and fighters as plain tables. Single figures are returned
 * by value, so each caller gets a copy of its own, while the groups are vectors built at the first
 * call and then shared by const reference. The order of rows matters: Fighters matches a row's
 * place to a weapon, and the lookout scene takes the first pedestrian. Names have to be unique
 * across all the tables, since RagdollTemplate tells bodies apart by them.
 */
#include "content/people/Cast.h"

namespace Content::People::Cast {

using namespace Palette;

namespace {

// Worn by three of the pedestrians and by both rednecks, so a change of this shade shows in two
// groups.
constexpr Color Denim = Color::Hex(0x4470A6);
// Ties the two soldiers together: it is the trim of one and the trousers of the other.
constexpr Color Khaki = Color::Hex(0x9A9468);
// Kept for the Yakuza, who wear it against black so that they stand apart from the red that other
// groups use.
constexpr Color Crimson = Color::Hex(0xA31F34);
constexpr Color HeroBlue = Color::Hex(0x1787B8);

}  // namespace

// clang-format off
Looks Hero() {
    // The fields must stay in the order in which Looks declares them, here and in every table
    // below, or the initialiser won't compile. One that is left out, such as Size here, takes the
    // default from Looks.
    return {.Name = "Hero", .Build = Physique::Muscular, .Skin = SkinTones[1], .Haircut = Hair::Quiff,
            .HairColor = HairTones[0], .OnFace = FaceWear::HeroMask,
            .Above = Top::SuperSuit, .TopColor = HeroBlue, .Trim = Orange, .Below = Bottom::SuperSuit,
            .BottomColor = Navy, .Shoes = Orange};
}

Looks Robot() {
    // Only the build, the size and three colours are given; skin, hair and clothes stay at their
    // defaults. The size is more than twice the largest one written for a pedestrian, 1.02, so
    // anything fitted to a person's height needs checking against this figure.
    return {.Name = "Robot", .Build = Physique::Machine, .Size = 2.2f, .TopColor = Lime, .Trim = Silver,
            .BottomColor = Charcoal};
}

Looks MafiaBoss() {
    // He shares the fedora, suit and trousers of the Mafia's own rows but wears them in white
    // where theirs are dark, and at 1.25 he is well above the Enforcer's 1.05. He is not a row of
    // Mafia(), so Fighters never makes him part of that squad.
    return {.Name = "MafiaBoss", .Build = Physique::Stout, .Size = 1.25f, .Skin = SkinTones[1], .Haircut = Hair::Short,
            .HairColor = HairTones[4], .Whiskers = Beard::Full, .OnFace = FaceWear::Shades, .OnHead = Hat::Fedora,
            .HatColor = White,
            .Above = Top::Suit, .TopColor = White, .Trim = Red, .Below = Bottom::Trousers, .BottomColor = White,
            .Shoes = Brown};
}

// The student must stay first unless the lookout is meant to change, because BuildLookoutYardScene
// takes the front row, and for the same reason the list can't be empty. Other rows can be added at
// the end. The sizes written here stay between 0.95 and 1.02, so the crowd varies without anyone
// looking out of scale.
const std::vector<Looks>& Pedestrians() {
    static const std::vector<Looks> rows{
        {.Name = "Student", .Size = 0.98f, .Skin = SkinTones[0], .Haircut = Hair::Quiff, .HairColor = HairTones[2],
         .Above = Top::Hoodie, .TopColor = Green, .Trim = White, .Below = Bottom::Trousers, .BottomColor = Denim,
         .Shoes = White},
        {.Name = "Clerk", .Skin = SkinTones[3], .Haircut = Hair::Short, .HairColor = HairTones[0],
         .OnFace = FaceWear::Glasses,
         .Above = Top::Suit, .TopColor = Steel, .Trim = Blue, .Below = Bottom::Trousers, .BottomColor = Steel,
         .Shoes = Brown},
        {.Name = "Shopper", .Build = Physique::Slender, .Size = 0.95f, .Skin = SkinTones[1], .Haircut = Hair::Long,
         .HairColor = HairTones[3],
         .Above = Top::TShirt, .TopColor = Pink, .Trim = White, .Below = Bottom::Skirt, .BottomColor = Navy,
         .Shoes = Red},
        {.Name = "Tourist", .Build = Physique::Stout, .Size = 0.98f, .Skin = SkinTones[0], .Haircut = Hair::Short,
         .HairColor = HairTones[4], .Whiskers = Beard::Moustache, .OnHead = Hat::Fedora, .HatColor = Cream,
         .Above = Top::TShirt, .TopColor = Orange, .Trim = Yellow, .Below = Bottom::Shorts, .BottomColor = Sand,
         .Shoes = Brown},
        {.Name = "Jogger", .Build = Physique::Slender, .Size = 0.96f, .Skin = SkinTones[2], .Haircut = Hair::Ponytail,
         .HairColor = HairTones[0],
         .Above = Top::Vest, .TopColor = Teal, .Trim = White, .Below = Bottom::Shorts, .BottomColor = Charcoal,
         .Shoes = Lime},
        {.Name = "Builder", .Build = Physique::Muscular, .Size = 1.02f, .Skin = SkinTones[2], .Haircut = Hair::Short,
         .HairColor = HairTones[1], .Whiskers = Beard::Full, .OnHead = Hat::HardHat, .HatColor = Yellow,
         .Above = Top::Jacket, .TopColor = Orange, .Trim = Slate, .Below = Bottom::Boots, .BottomColor = Denim,
         .Shoes = Brown},
        {.Name = "Lawyer", .Build = Physique::Slender, .Size = 0.97f, .Skin = SkinTones[4], .Haircut = Hair::Bun,
         .HairColor = HairTones[0],
         .Above = Top::Jacket, .TopColor = Cream, .Trim = Purple, .Below = Bottom::Skirt, .BottomColor = Charcoal,
         .Shoes = Ink},
        {.Name = "Skater", .Size = 0.95f, .Skin = SkinTones[1], .Haircut = Hair::Short, .HairColor = HairTones[1],
         .OnHead = Hat::Cap, .HatColor = Blue,
         .Above = Top::TShirt, .TopColor = Red, .Trim = White, .Below = Bottom::Shorts, .BottomColor = Slate,
         .Shoes = White},
        {.Name = "Pensioner", .Build = Physique::Stout, .Size = 0.95f, .Skin = SkinTones[1], .Haircut = Hair::Bald,
         .HairColor = HairTones[4], .Whiskers = Beard::Full, .OnFace = FaceWear::Glasses,
         .Above = Top::Sweater, .TopColor = Brown, .Trim = Cream, .Below = Bottom::Trousers, .BottomColor = Slate,
         .Shoes = Charcoal},
        {.Name = "Musician", .Size = 1.02f, .Skin = SkinTones[4], .Haircut = Hair::Curls, .HairColor = HairTones[0],
         .OnFace = FaceWear::Shades,
         .Above = Top::Jacket, .TopColor = Yellow, .Trim = Ink, .Below = Bottom::Trousers, .BottomColor = Ink,
         .Shoes = White},
        {.Name = "Artist", .Build = Physique::Slender, .Size = 0.95f, .Skin = SkinTones[0], .Haircut = Hair::Long,
         .HairColor = HairTones[2], .OnFace = FaceWear::Glasses, .OnHead = Hat::Beanie, .HatColor = Red,
         .Above = Top::Sweater, .TopColor = Yellow, .Trim = White, .Below = Bottom::Trousers, .BottomColor = Denim,
         .Shoes = Brown},
        {.Name = "Docker", .Build = Physique::Stout, .Size = 1.02f, .Skin = SkinTones[3], .Haircut = Hair::Short,
         .HairColor = HairTones[0], .Whiskers = Beard::Full, .OnHead = Hat::Beanie, .HatColor = Slate,
         .Above = Top::Sweater, .TopColor = Navy, .Trim = White, .Below = Bottom::Boots, .BottomColor = Olive,
         .Shoes = Charcoal},
        {.Name = "Nurse", .Build = Physique::Slender, .Size = 0.96f, .Skin = SkinTones[3], .Haircut = Hair::Curls,
         .HairColor = HairTones[1],
         .Above = Top::TShirt, .TopColor = SkyBlue, .Trim = White, .Below = Bottom::Trousers, .BottomColor = SkyBlue,
         .Shoes = White},
        {.Name = "Surfer", .Build = Physique::Muscular, .Skin = SkinTones[1], .Haircut = Hair::Quiff,
         .HairColor = HairTones[3], .OnFace = FaceWear::Shades,
         .Above = Top::Vest, .TopColor = White, .Trim = Teal, .Below = Bottom::Shorts, .BottomColor = Teal,
         .Shoes = Sand},
    };
    return rows;
}

// They are kept apart from the pedestrians, so whoever draws from that list doesn't get them. The
// raver's hair takes a colour straight from the palette instead of one of the HairTones, which
// works because both are plain colours.
const std::vector<Looks>& Dancers() {
    static const std::vector<Looks> rows{
        {.Name = "Dancer", .Build = Physique::Slender, .Size = 0.97f, .Skin = SkinTones[1], .Haircut = Hair::Long,
         .HairColor = HairTones[0],
         .Above = Top::Vest, .TopColor = Purple, .Trim = Gold, .Below = Bottom::Skirt, .BottomColor = Pink,
         .Shoes = Gold},
        {.Name = "Raver", .Build = Physique::Slender, .Size = 0.96f, .Skin = SkinTones[3], .Haircut = Hair::Ponytail,
         .HairColor = Pink, .OnFace = FaceWear::Shades,
         .Above = Top::Vest, .TopColor = Lime, .Trim = White, .Below = Bottom::Shorts, .BottomColor = Ink,
         .Shoes = White},
    };
    return rows;
}

// Purple tops with a touch of yellow mark the gang. By their order the runner gets the Glock, the
// bruiser the bat and the punk the Uzi. The ring of four in the market square goes round the list,
// so its fourth member is a second runner, while a tide of three in the wave lot has one of each.
// A fourth look would join the ring but not the tide.
const std::vector<Looks>& Gang() {
    static const std::vector<Looks> rows{
        {.Name = "GangRunner", .Skin = SkinTones[1], .Haircut = Hair::Short, .HairColor = HairTones[0],
         .OnFace = FaceWear::Scarf, .OnHead = Hat::Beanie, .HatColor = Ink,
         .Above = Top::Hoodie, .TopColor = Purple, .Trim = Yellow, .Below = Bottom::Trousers, .BottomColor = Ink,
         .Shoes = White},
        {.Name = "GangBruiser", .Build = Physique::Muscular, .Size = 1.04f, .Skin = SkinTones[3],
         .Haircut = Hair::Bald, .HairColor = HairTones[0], .Whiskers = Beard::Full, .OnHead = Hat::Headband,
         .HatColor = Yellow,
         .Above = Top::Vest, .TopColor = Purple, .Trim = Yellow, .Below = Bottom::Trousers, .BottomColor = Charcoal,
         .Shoes = Yellow},
        {.Name = "GangPunk", .Build = Physique::Slender, .Size = 0.98f, .Skin = SkinTones[0], .Haircut = Hair::Mohawk,
         .HairColor = Yellow, .OnFace = FaceWear::Shades,
         .Above = Top::Jacket, .TopColor = Purple, .Trim = Ink, .Below = Bottom::Boots, .BottomColor = Ink,
         .Shoes = Purple},
    };
    return rows;
}

// Navy trousers and black shoes are common to all three. The order arms them: the constable and
// the sergeant have a Glock each, and the riot officer, being third, has the shotgun. Moving the
// riot officer up would hand that shotgun to someone in a peaked cap.
const std::vector<Looks>& Police() {
    static const std::vector<Looks> rows{
        {.Name = "Constable", .Skin = SkinTones[1], .Haircut = Hair::Short, .HairColor = HairTones[1],
         .Whiskers = Beard::Moustache, .OnHead = Hat::PeakedCap, .HatColor = Navy,
         .Above = Top::Uniform, .TopColor = Blue, .Trim = Gold, .Below = Bottom::Trousers, .BottomColor = Navy,
         .Shoes = Ink},
        {.Name = "Sergeant", .Build = Physique::Slender, .Size = 0.98f, .Skin = SkinTones[3], .Haircut = Hair::Bun,
         .HairColor = HairTones[0], .OnFace = FaceWear::Shades, .OnHead = Hat::PeakedCap, .HatColor = Navy,
         .Above = Top::Uniform, .TopColor = Blue, .Trim = Gold, .Below = Bottom::Trousers, .BottomColor = Navy,
         .Shoes = Ink},
        {.Name = "RiotOfficer", .Build = Physique::Muscular, .Size = 1.03f, .Skin = SkinTones[2],
         .Haircut = Hair::Short, .HairColor = HairTones[0], .OnFace = FaceWear::Shades, .OnHead = Hat::Helmet,
         .HatColor = Ink,
         .Above = Top::Armour, .TopColor = Navy, .Trim = Ink, .Below = Bottom::Boots, .BottomColor = Navy,
         .Shoes = Ink},
    };
    return rows;
}

// Olive tops and charcoal shoes make them one unit. The soldier comes first and gets the M4A1, the
// captain the Ak74. Both have 200 health, the highest of the squads, since health is set for the
// faction and not for the look.
const std::vector<Looks>& Military() {
    static const std::vector<Looks> rows{
        {.Name = "Soldier", .Build = Physique::Muscular, .Skin = SkinTones[2], .Haircut = Hair::Short,
         .HairColor = HairTones[0], .OnHead = Hat::Helmet, .HatColor = Olive,
         .Above = Top::Armour, .TopColor = Olive, .Trim = Khaki, .Below = Bottom::Boots, .BottomColor = Olive,
         .Shoes = Charcoal},
        {.Name = "Captain", .Size = 1.02f, .Skin = SkinTones[0], .Haircut = Hair::Short, .HairColor = HairTones[4],
         .Whiskers = Beard::Moustache, .OnFace = FaceWear::Shades, .OnHead = Hat::PeakedCap, .HatColor = Olive,
         .Above = Top::Uniform, .TopColor = Olive, .Trim = Gold, .Below = Bottom::Boots, .BottomColor = Khaki,
         .Shoes = Charcoal},
    };
    return rows;
}

// Overalls, cowboy hats and denim mark them. The rancher has to stay first: he gets the shotgun
// and the farmhand the bat, and the first of a squad is expected to carry a gun.
const std::vector<Looks>& Rednecks() {
    static const std::vector<Looks> rows{
        {.Name = "Rancher", .Build = Physique::Stout, .Size = 1.02f, .Skin = SkinTones[0], .Haircut = Hair::Short,
         .HairColor = HairTones[2], .Whiskers = Beard::Full, .OnHead = Hat::Cowboy, .HatColor = Wood,
         .Above = Top::Overalls, .TopColor = Red, .Trim = Denim, .Below = Bottom::Boots, .BottomColor = Denim,
         .Shoes = Brown},
        {.Name = "Farmhand", .Skin = SkinTones[1], .Haircut = Hair::Long, .HairColor = HairTones[3],
         .Whiskers = Beard::Moustache, .OnHead = Hat::Cowboy, .HatColor = Sand,
         .Above = Top::Overalls, .TopColor = Brick, .Trim = Denim, .Below = Bottom::Trousers, .BottomColor = Denim,
         .Shoes = Brown},
    };
    return rows;
}

// Each wears a suit with trousers and a fedora of the same dark colour, so the three fields should
// be changed together. The mobster gets the Uzi and the enforcer the Glock; a third look would
// start the weapons over with an Uzi.
const std::vector<Looks>& Mafia() {
    static const std::vector<Looks> rows{
        {.Name = "Mobster", .Skin = SkinTones[1], .Haircut = Hair::Short, .HairColor = HairTones[0],
         .Whiskers = Beard::Moustache, .OnHead = Hat::Fedora, .HatColor = Charcoal,
         .Above = Top::Suit, .TopColor = Charcoal, .Trim = Red, .Below = Bottom::Trousers, .BottomColor = Charcoal,
         .Shoes = Ink},
        {.Name = "Enforcer", .Build = Physique::Stout, .Size = 1.05f, .Skin = SkinTones[0], .Haircut = Hair::Short,
         .HairColor = HairTones[0], .OnFace = FaceWear::Shades, .OnHead = Hat::Fedora, .HatColor = Ink,
         .Above = Top::Suit, .TopColor = Ink, .Trim = Silver, .Below = Bottom::Trousers, .BottomColor = Ink,
         .Shoes = Ink},
    };
    return rows;
}

// The two rows swap their colours: the lieutenant wears crimson over black, and the swordsman
// black over crimson. The swordsman gets the knife because he is second, not because of his name,
// so putting him first would give him the Uzi and leave the squad led by the same gun in other
// hands.
const std::vector<Looks>& Yakuza() {
    static const std::vector<Looks> rows{
        {.Name = "Lieutenant", .Skin = SkinTones[1], .Haircut = Hair::Quiff, .HairColor = HairTones[0],
         .OnFace = FaceWear::Shades,
         .Above = Top::Jacket, .TopColor = Crimson, .Trim = Ink, .Below = Bottom::Trousers, .BottomColor = Ink,
         .Shoes = White},
        {.Name = "Swordsman", .Build = Physique::Muscular, .Skin = SkinTones[0], .Haircut = Hair::Bun,
         .HairColor = HairTones[0], .Whiskers = Beard::Moustache, .OnFace = FaceWear::Shades, .OnHead = Hat::Headband,
         .HatColor = Crimson,
         .Above = Top::Vest, .TopColor = Ink, .Trim = Crimson, .Below = Bottom::Boots, .BottomColor = Crimson,
         .Shoes = Ink},
    };
    return rows;
}
// clang-format on

}  // namespace Content::People::Cast
