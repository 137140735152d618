#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// A doorway that loads another scene and puts the player in it.
class PortalScene : public Engine::Component {
public:
    std::string sceneToLoad;
    std::string locationPortal;  ///< The named location to arrive at.
    bool active = true;

    virtual void LoadSceneComplete();
    /// Puts the hero, his ragdoll double and his view at a place, facing as it faces.
    static void PutHeroAt(const Engine::SceneObject& arrival);

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Routine LoadScene();
};

}  // namespace Kr::Scripts
