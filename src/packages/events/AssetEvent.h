#pragma once

#include "engine/core/Asset.h"
#include "packages/events/Listeners.h"

namespace Events {

/// An event held in an asset, so that raiser and listeners need not know each other. It has `Add`, `Remove` and
/// `Raise`. One that carries a record is an `AssetEventOf<const Record&>`.
template <class... Args>
class AssetEventOf : public Engine::Asset, public Channel<Args...> {};

class AssetEvent : public AssetEventOf<> {};
class BoolEvent : public AssetEventOf<bool> {};

}  // namespace Events
