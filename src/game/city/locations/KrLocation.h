/*
 * Declares what named places share: an identity, a filter for visitors, events and an active flag.
 * Subclasses supply OnEnter and OnExit, and may replace SetActive and GetCurrentContent when they
 * have content of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/city/locations/FilterMode.h"
#include "game/city/locations/IKr_Entity.h"
#include "packages/quests/TriggerEvent.h"

namespace Kr::Scripts {

/// Base of the named places that quests use.
class KrLocation : public Engine::Component, public IKr_Entity {
public:
    std::string id;
    // Decides whether an entering visitor is checked against tagMask or gameObjects.
    FilterMode filterMode = FilterMode::TAG;
    Quests::TagMask tagMask;
    std::vector<Engine::Ref<Engine::SceneObject>> gameObjects;
    // Carries the sender's name as Report returns it: the quest giver's Id or the location's
    // object name.
    Engine::Event<const std::string&> onEnterEvent;
    Engine::Event<const std::string&> onExitEvent;
    int orderInLayer = 0;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    const std::string& ID() const override { return id; }
    int Order() const override { return orderInLayer; }
    Engine::Ref<Engine::SceneObject> EntityObject() const override { return Object(); }
    Engine::Ref<Engine::SceneObject> GetCurrentContent() override { return Object(); }
    // Here it records the flag and nothing more.
    void SetActive(bool value) override { SetIsActive(value); }
    virtual void RequestOnEnter(Engine::Ref<Engine::SceneObject> other);
    virtual void RequestOnExit(Engine::Ref<Engine::SceneObject> other);
    // Called after the message and the event, for accepted visitors.
    virtual void OnEnter(Engine::Ref<Engine::SceneObject> other) = 0;
    virtual void OnExit(Engine::Ref<Engine::SceneObject> other) = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::string Report(const std::string& message, Engine::Ref<Engine::SceneObject> visitor) const;

    bool isActive = false;
};

}  // namespace Kr::Scripts
