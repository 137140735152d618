/*
 * Puts together the people of the streets and the row of stars that shows how much the police want
 * the hero. Installing only registers builder functions by name; adding the crowd then hands a
 * weighted pool of character templates to the traffic and sets up the stars on a stage. The pool
 * and the officer are built once and shared by later calls. The stars are redrawn by the relation
 * change event that the factions manager is also given.
 */
#include "content/npc/Crowd.h"

#include "content/foundation/Globals.h"
#include "content/interface/Panels.h"
#include "content/npc/Characters.h"
#include "content/npc/LookoutYard.h"
#include "content/people/Cast.h"
#include "content/traffic/Traffic.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/city/culling/NPCOptimize.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/foundation/channels/GameEventListener.h"
#include "game/npc/factions/CurrentRelationsView.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/RelationManager.h"
#include "packages/traffic/VehiclePool.h"

namespace Content {

using namespace Engine;
using Game::Factions::Faction;

const Ref<Game::Enemy::HumanoidNPC>& OfficerOnTheBeat() {
    // The braces fill Role in order of declaration: faction, temper, weapon. Health and strength
    // keep their defaults of 100 and 1. The cast must hold at least one police look.
    static const auto officer = MakeCharacter(People::Cast::Police().front(),
                                              {Faction::Police, Game::Enemy::ActionType::Agressive, StartingWeapon});
    return officer;
}

namespace {

constexpr int CivilianShare = 7;  ///< Percent of the crowd for each look.
constexpr int OfficerShare = 3;

Ref<Referent> MakeVisibilityWatch() {
    const auto root = SceneObject::CreateTemplate("OptimizerNPC");
    const auto sphere = root->AddComponent<Culvane::Optimizer>();
    sphere->m_GroupKey = CullingKey::Movers;
    // Centred 1 above the root, the sphere reaches from 1 below it to 3 above, with room to spare
    // round a standing character.
    sphere->_radius = 2;
    sphere->_offset = Vec3::Up;

    SleepOutOfSight<Kr::Scripts::NPCOptimize>(root);
    return root;
}

Ref<Waypoints::VehiclePool> Passersby() {
    static const auto pool = [] {
        const auto made = MakeAsset<Waypoints::VehiclePool>("Passers-by");
        for (const People::Looks& looks : People::Cast::Pedestrians())
            made->Entries.push_back({MakeCharacter(looks)->Object(), CivilianShare});
        // The same template that OfficerOnTheBeat gives to other callers, not a second officer.
        made->Entries.push_back({OfficerOnTheBeat()->Object(), OfficerShare});
        return made;
    }();
    return pool;
}

void AddWantedStars(CityStage& stage) {
    constexpr int Stars = 5;
    constexpr float HeatPerStar = 2;
    const auto row = Ui::Row(stage.Status, 6).Named("Wanted").Size(320, 56).Aligned(Ui::At::Right);
    // Moves the row in front of whatever the status area already holds.
    row.Object()->SetSiblingIndex(0);
    const auto view = row.Add<CurrentRelationsView>();
    // Used without a check, so the factions must have been added to a scene before. Inactive
    // objects are searched as well.
    view->m_RelationManager = FindInScenes<Game::Factions::FactionsManager>(Inactive::Include)->m_RelationManager;
    view->m_NormalColor = Ui::Swatch(Ui::Palette::Glass.WithAlpha(0.35f));
    const auto lit = Ui::Swatch(Ui::Palette::Accent);
    // The thresholds run from -1.99 for the first star to -9.99 for the fifth. A relation of -4
    // lies below -1.99 and -3.99 but not below -5.99, so two stars are lit.
    for (int star = 1; star <= Stars; ++star) {
        // A star is lit below its threshold, so the threshold lies just short of the star's heat.
        view->m_RelationViews.push_back(
            {Ui::Picture(row, Ui::Icon::Star, 54), 0.01f - HeatPerStar * static_cast<float>(star), lit});
    }
    // Refreshes the stars whenever the event is raised, so nothing here has to poll the relations.
    const auto listener = row.Add<Game::Events::GameEventListener>();
    listener->Event = Globals()->relationChangeEvent;
    listener->Response.Bind(view, &CurrentRelationsView::UpdateValues);
}

}  // namespace

void InstallPeople() {
    // The function itself is registered, not a finished template, so nothing is built by this
    // line.
    Resources::Register("OptimizerNPC", MakeVisibilityWatch);
    Scenes::Register(LookoutYardSceneName, BuildLookoutYardScene);
}

void AddCrowd(CityStage& stage) {
    // The first call builds all the passers-by; adding a crowd to another stage reuses them.
    AddWaypointTraffic(stage, Passersby());
    AddWantedStars(stage);
}

}  // namespace Content
