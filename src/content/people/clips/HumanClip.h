#pragma once

#include <functional>
#include <string>

#include "content/people/clips/Figure.h"
#include "engine/animation/ClipBuilder.h"

namespace Content::People {

/// Makes a clip for the shared skeleton from figures. They are blended before the limbs are solved, so a foot that
/// is in the same place in two keys stays planted between them.
///
///     HumanClip("Bow", 1.5f).Key(0, Figure()).Key(0.6f, bow).Key(1.5f, Figure()).Build();
class HumanClip {
public:
    HumanClip(std::string name, float seconds) : name(std::move(name)), length(seconds) {}

    /// A loop that is worked out for each share of its cycle, from 0 to 1.
    static HumanClip Cycle(std::string name, float seconds, std::function<Figure(float)> figureAt);
    /// A loop that holds one figure and only breathes.
    static HumanClip Still(std::string name, const Figure& figure);

    /// Keys come in time order. A loop returns to its first key by itself.
    HumanClip& Key(float time, const Figure& figure);
    HumanClip& Loop();
    HumanClip& Root(float time, Vec3 position, float yaw = 0);
    HumanClip& Travel(Vec3 velocity);
    HumanClip& Call(float time, std::string method, std::string text = {});
    /// Also puts the skeleton's root back, which whatever held a rider on the seat may have shifted.
    HumanClip& ResetSkeletonRoot();

    /// The same on the other side, under another name.
    HumanClip Mirrored(std::string otherName) const;
    /// The same without root motion, under another name.
    HumanClip InPlace(std::string otherName) const;

    Ref<Engine::AnimationClip> Build() const;

private:
    struct FigureKey {
        float Time;
        Figure Pose;
    };
    struct RootKey {
        float Time;
        Vec3 Position;
        float Yaw;
    };

    std::vector<Figure> SampleFigures() const;

    std::string name;
    float length;
    bool loops = false;
    bool resetsSkeletonRoot = false;
    std::function<Figure(float)> cycle;
    std::vector<FigureKey> keys;
    std::vector<RootKey> rootKeys;
    Vec3 pace;
    std::vector<Engine::ClipEvent> events;
};

/// The sine and cosine of a share of a full turn.
inline float Sine(float turns) {
    return std::sin(turns * 2 * Engine::Math::Pi);
}
inline float Cosine(float turns) {
    return Sine(turns + 0.25f);
}

}  // namespace Content::People
