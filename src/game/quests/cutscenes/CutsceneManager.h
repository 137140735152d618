#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::GlobalComponent {

class Cutscene;

/// Plays a cutscene frame by frame.
class CutsceneManager : public Engine::Component {
public:
    using Callback = std::function<void()>;

    struct Frame {
        std::string Name;
        std::vector<Engine::Ref<Cutscene>> Scenes;
        float Time = 10.0f;          ///< Seconds at most.
        bool EndMainAction = false;  ///< Ends with its main piece.
    };

    std::vector<Frame> Scenes;
    bool ForcedStop = false;

    /// The forced callback runs in place of the other when the scene is broken off.
    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    void CheckFrame(Engine::Ref<Cutscene> scene);
    void StopFrame();
    void StopScene();
    void StopAllFrame();

    void EachFrame() override;

private:
    void StartMove();
    /// Comes before either callback, which may start the scene anew.
    void Close();
    static void EndPieces(const Frame& frame);

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    Engine::Ref<Engine::Animator> prevPanel;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    float timer = 0.0f;
};

}  // namespace Game::GlobalComponent
