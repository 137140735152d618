/*
 * Builds squads of armed character templates, one squad for each faction, and keeps them for the
 * life of the program. Fighters looks the faction up and, on its first request, has MakeFighters
 * pick the cast, health and weapons that MakeSquad turns into characters. Later requests return
 * the same templates, so a change made to one is seen by whoever asks next.
 */
#include "content/npc/Fighters.h"

#include <map>
#include <stdexcept>

#include "content/npc/Characters.h"
#include "content/people/Cast.h"

namespace Content {

using namespace Engine;
using namespace Game::Enemy;
using Game::Factions::Faction;

namespace {

using Squad = std::vector<Ref<HumanoidNPC>>;

/// The weapons are handed out in turn.
Squad MakeSquad(Faction faction, const std::vector<People::Looks>& cast, float health,
                const std::vector<WeaponId>& weapons) {
    Squad squad;
    for (const People::Looks& looks : cast) {
        // The size before the push is the index of the character being made: a fourth look with
        // three weapons gets 3 % 3 = 0, the first weapon again. The weapon list must not be empty.
        const WeaponId weapon = weapons[squad.size() % weapons.size()];
        squad.push_back(MakeCharacter(looks, {faction, ActionType::Agressive, weapon, health}));
        squad.back()->QuietControllerType = BaseNPC::NPCControllerType::Smart;
    }
    return squad;
}

Squad MakeFighters(Faction faction) {
    using enum WeaponId;
    namespace Cast = People::Cast;
    switch (faction) {
        case Faction::Gang:
            return MakeSquad(faction, Cast::Gang(), 100, {Glock, Bat, Uzi});
        case Faction::Police:
            return MakeSquad(faction, Cast::Police(), 120, {Glock, Glock, Shotgun});
        case Faction::Military:
            return MakeSquad(faction, Cast::Military(), 200, {M4A1, Ak74});
        case Faction::Rednecks:
            return MakeSquad(faction, Cast::Rednecks(), 130, {Shotgun, Bat});
        case Faction::Mafia:
            return MakeSquad(faction, Cast::Mafia(), 150, {Uzi, Glock});
        case Faction::Yakuza:
            return MakeSquad(faction, Cast::Yakuza(), 150, {Uzi, Knife});
        default:
            throw std::invalid_argument("This faction has no fighters");
    }
}

}  // namespace

const Squad& Fighters(Faction faction) {
    static std::map<Faction, Squad> squads;
    // The squad is built before anything is stored, so a faction that throws leaves no entry
    // behind. Adding other factions to a std::map doesn't move this one, so callers may keep the
    // reference.
    if (!squads.contains(faction)) squads.emplace(faction, MakeFighters(faction));
    return squads.at(faction);
}

}  // namespace Content
