#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "packages/events/Listeners.h"

namespace Events {

/// An event held in an asset, so that raiser and listeners need not know each other. It has `Add`, `Remove` and
/// `Raise`. One that carries a record is an `AssetEventOf<const Record&>`.
template <class... Args>
class AssetEventOf : public Engine::Asset, public Channel<Args...> {};

class AssetEvent : public AssetEventOf<> {};
class BoolEvent : public AssetEventOf<bool> {};

/// Lets content answer an asset event: while this is enabled, `Source` raises `Response`.
class AssetEventListener : public Engine::Component {
public:
    Engine::Ref<AssetEvent> Source;
    Engine::Event<> Response;

    void WhenEnabled() override { Source->Add(this, &AssetEventListener::Respond); }
    void WhenDisabled() override {
        if (Source) Source->RemoveAll(this);
    }

private:
    void Respond() { Response.Raise(); }
};

}  // namespace Events
