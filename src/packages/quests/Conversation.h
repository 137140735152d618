#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quests {

/// A piece of staging in a conversation, such as a camera cut. It is added to an object of its own with its fields
/// filled in, acts in `WhenStarted`, and calls `Stop` when it has finished.
class SequencerCommand : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Speaker;
    Engine::Ref<Engine::SceneObject> Listener;
    std::vector<std::string> Parameters;

    /// Content makes each class known by its name: `SequencerCommand::Register<SequencerCommandActivePC>("ActivePC")`.
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [](Engine::SceneObject& host) { return host.AddComponent<T>(); });
    }
    /// An unknown name is a logged error.
    static void Run(const std::string& name, std::vector<std::string> parameters,
                    Engine::Ref<Engine::SceneObject> speaker, Engine::Ref<Engine::SceneObject> listener);

    /// Empty past the last one.
    std::string Parameter(int index) const;
    void Stop();

private:
    static void Register(const std::string& name,
                         std::function<Engine::Ref<SequencerCommand>(Engine::SceneObject&)> add);
};

/// Shows a conversation line by line. One sits on an object of the interface that stays active, and content binds a
/// button to `Continue`. A line also moves on by itself once there has been time to read it.
class Conversation : public Engine::Component {
public:
    struct Cue {
        std::string Command;
        std::vector<std::string> Parameters;
    };

    struct Talk {
        Engine::Ref<Engine::SceneObject> Speaker;
        Engine::Ref<Engine::SceneObject> Listener;
        std::string SpeakerName;
        std::vector<std::string> Lines;
        std::function<void()> WhenHeard;
    };

    Engine::Ref<Engine::SceneObject> Panel;  ///< Switched on while a conversation runs.
    Engine::Ref<Engine::Gui::Label> SpeakerLabel;
    Engine::Ref<Engine::Gui::Label> LineLabel;
    std::vector<Cue> OpeningCues;
    std::vector<Cue> ClosingCues;
    float SecondsPerLine = 3.0f;  ///< Game time, with `SecondsPerLetter` on top.
    float SecondsPerLetter = 0.06f;

    static bool IsRunning();
    /// Ignored while another runs. Without lines, or without a `Conversation` in the scene, it is heard at once.
    static void Start(Talk talk);
    /// Breaks the running conversation off unheard, so that it can be had again: what it ends with does not follow.
    static void BreakOff();

    /// Goes to the next line, or ends the conversation after the last.
    void Continue();

    void WhenEnabled() override;
    void EachFrame() override;
    /// Breaks a conversation off unheard, so that it can be had again.
    void WhenDisabled() override;

private:
    void ShowLine();
    void Close();
    void RunCues(const std::vector<Cue>& cues) const;

    Talk talk;
    std::size_t line = 0;
    float timeLeft = 0.0f;
};

}  // namespace Quests
