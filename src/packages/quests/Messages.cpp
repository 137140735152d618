/*
 * Keeps one list of subscriptions and delivers each message, within the call, to those that match.
 * Listen goes through Subscribe, which replaces an equal subscription and hands back the event
 * that takes the listener. Entries whose owner is gone are dropped whenever a removal runs.
 */
#include "packages/quests/Messages.h"

#include <memory>

using namespace Engine;

namespace Quests {
namespace {

struct Subscription {
    Ref<Referent> Owner;
    std::string Name;
    std::string Parameter;
    Event<const Message&> Listener;  ///< Emptied on removal, so that a delivery under way passes it by.
};

std::vector<std::shared_ptr<Subscription>> subscriptions;

template <class Test>
void RemoveIf(Test test) {
    std::erase_if(subscriptions, [&](const auto& subscription) {
        const bool removed = !subscription->Owner || test(*subscription);
        if (removed) subscription->Listener.Clear();
        return removed;
    });
}

}  // namespace

void Messages::Send(const Message& message) {
    // Listeners may subscribe or unsubscribe while being called, so delivery walks a copy. One
    // added meanwhile misses this message; one removed meanwhile is kept allocated by the shared
    // pointer.
    std::vector<std::shared_ptr<Subscription>> hearers;
    for (const auto& subscription : subscriptions) {
        if (subscription->Name == message.Name &&
            (subscription->Parameter.empty() || subscription->Parameter == message.Parameter)) {
            hearers.push_back(subscription);
        }
    }
    for (const auto& hearer : hearers) hearer->Listener.Raise(message);
}

void Messages::Send(Ref<Referent> sender, const std::string& name, const std::string& parameter,
                    std::vector<int> values) {
    Send({.Name = name, .Parameter = parameter, .Values = std::move(values), .Sender = sender});
}

void Messages::SendAs(const std::string& senderId, const std::string& name, const std::string& parameter) {
    Send({.Name = name, .Parameter = parameter, .SenderId = senderId});
}

void Messages::StopListening(const Ref<Referent>& owner, const std::string& name, const std::string& parameter) {
    RemoveIf([&](const Subscription& held) {
        // The parameter is compared exactly: an empty one removes just the subscription made
        // without a parameter, not those for particular ones.
        return held.Owner == owner && held.Name == name && held.Parameter == parameter;
    });
}

void Messages::StopListening(const Ref<Referent>& owner) {
    RemoveIf([&](const Subscription& held) { return held.Owner == owner; });
}

Event<const Message&>& Messages::Subscribe(const Ref<Referent>& owner, const std::string& name,
                                           const std::string& parameter) {
    StopListening(owner, name, parameter);
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, name, parameter}));
    // Each subscription has its own allocation, so this reference survives growth of the list.
    return subscriptions.back()->Listener;
}

}  // namespace Quests
