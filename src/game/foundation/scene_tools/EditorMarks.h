#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Notes that content can leave for an editor. The running game reads none of them.

/// Asks for the box colliders of its tree to be drawn.
class DrawAllBoxColliders : public Engine::Component {
public:
    Engine::Color m_Color = Engine::Color::White;
    bool m_Draw = false;
};

/// Asks for a mesh to be drawn in the place of a collider.
class ColliderValueGizmo : public Engine::Component {
public:
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::Collider> collider;
    Engine::Color Color = Engine::Color::White;
};

/// Lists the objects that matter while debugging a scene.
class DebugInGame : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> MainObj;
};

/// A coloured group of settings.
struct ColoredFoldoutGroupAttribute {
    std::string Path;
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    /// Takes in another mention of the same group.
    void Merge(const ColoredFoldoutGroupAttribute& other) {
        R = std::max(R, other.R);
        G = std::max(G, other.G);
        B = std::max(B, other.B);
        A = std::max(A, other.A);
    }
};

/// Shows thresholds as a coloured bar over the list that they divide.
struct ProbabilityAttribute {
    std::string DataMember;
    std::string ColorName;
};

/// Restricts a text setting to one of the lists below.
struct SelectiveStringAttribute {
    std::string ValidTagsContainerName;
};

struct SelectiveStringTagsContainer {
    static inline const std::vector<std::string> MarkType{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
};
