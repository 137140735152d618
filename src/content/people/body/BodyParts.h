#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/people/Looks.h"
#include "content/people/Skeleton.h"

// The modelling of people, in the space of the skeleton at rest.

namespace Content::People {

void ModelHead(MeshBuilder& mesh, const Looks& looks);
void ModelTop(MeshBuilder& mesh, const Looks& looks);
void ModelBottom(MeshBuilder& mesh, const Looks& looks);

/// A stand-in of the same outline and colours.
void ModelDistantBody(MeshBuilder& mesh, const Looks& looks);
/// The height at rest at which a sleeve ends.
float CuffOf(Top top);

void ModelRobotHead(MeshBuilder& mesh, const Looks& looks);
void ModelRobotTop(MeshBuilder& mesh, const Looks& looks);
void ModelRobotBottom(MeshBuilder& mesh, const Looks& looks);

/// The widths and depths of a build, in metres.
struct Girth {
    Engine::Vec2 Shoulders;
    Engine::Vec2 Chest;
    Engine::Vec2 Waist;
    Engine::Vec2 Hips;
    float Arms;  ///< Shares of the average thickness.
    float Legs;
};

constexpr Girth GirthOf(Physique build) {
    switch (build) {
        case Physique::Slender:
            return {{0.35f, 0.19f}, {0.3f, 0.23f}, {0.235f, 0.165f}, {0.34f, 0.21f}, 0.8f, 0.92f};
        case Physique::Stout:
            return {{0.41f, 0.25f}, {0.39f, 0.3f}, {0.41f, 0.34f}, {0.39f, 0.29f}, 1.15f, 1.12f};
        case Physique::Muscular:
            return {{0.44f, 0.26f}, {0.38f, 0.26f}, {0.29f, 0.2f}, {0.33f, 0.22f}, 1.2f, 1.08f};
        default:
            return {{0.39f, 0.22f}, {0.34f, 0.22f}, {0.3f, 0.2f}, {0.335f, 0.215f}, 1, 1};
    }
}

/// The mesh's index for a bone. `side` is that of `MeshBuilder::BothSides`.
inline int IndexOf(HumanBone rightBone, int side = 1) {
    return static_cast<int>(OnSide(rightBone, side > 0 ? Side::Right : Side::Left));
}

/// The part of a loft, whose sections run upwards, between two heights, grown by `padding` all round.
std::vector<MeshBuilder::Section> Slice(const std::vector<MeshBuilder::Section>& sections, float low, float high,
                                        float padding = 0);

}  // namespace Content::People
