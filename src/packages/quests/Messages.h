#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Quests {

/// Something that happened and that a quest may be waiting for.
struct Message {
    std::string Name;
    std::string Parameter;
    std::vector<int> Values;
    Engine::Ref<Engine::Referent> Sender;  ///< A scene object, component or quest; may be empty.
    std::string SenderId;                  ///< For a sender that is only a name.
};

/// The message bus between the game and its quests. Delivery is inside the call, oldest listener first.
///
///     Messages::Send(Object(), "Kill", id);
///     Messages::Listen(this, &Menu::OnMessage, Messages::NewQuest);
class Messages {
public:
    // Sent by the quests themselves. The sender is the quest and the parameter its ID.
    static constexpr const char* NewQuest = "NewQuest";
    static constexpr const char* StateChanged = "Quest State Changed";
    static constexpr const char* CounterChanged = "Quest Counter Changed";

    static void Send(const Message& message);
    static void Send(Engine::Ref<Engine::Referent> sender, const std::string& name, const std::string& parameter = {},
                     std::vector<int> values = {});
    static void SendAs(const std::string& senderId, const std::string& name, const std::string& parameter = {});

    /// An empty parameter hears any. The listener takes a `const Message&` or nothing. An owner has one listener for
    /// each name and parameter; a second replaces the first.
    template <class T, class F>
    static void Listen(T* owner, F listener, const std::string& name, const std::string& parameter = {}) {
        Subscribe(owner, name, parameter).Add(owner, std::move(listener));
    }
    static void StopListening(const Engine::Ref<Engine::Referent>& owner, const std::string& name,
                              const std::string& parameter = {});
    /// Ends all of this owner's listening.
    static void StopListening(const Engine::Ref<Engine::Referent>& owner);

private:
    static Engine::Event<const Message&>& Subscribe(const Engine::Ref<Engine::Referent>& owner, const std::string& name,
                                                    const std::string& parameter);
};

}  // namespace Quests
