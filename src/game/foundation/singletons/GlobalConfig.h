#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace OmbrixEngine::Core {

/// What all global configuration assets have in common.
class BaseGlobalConfig : public Engine::Asset {};

/// Base of a configuration asset that is its own static instance from the moment it is loaded.
template <class T>
class GlobalConfig : public BaseGlobalConfig {
public:
    /// Empty until content has made and loaded the asset.
    static Engine::Ref<T> Instance() { return instance; }

    void WhenLoaded() override { OnAfterDeserialize(); }

    virtual void OnBeforeSerialize() {}
    virtual void OnConfigAutoCreated() {}
    virtual void OnAfterDeserialize() { instance = static_cast<T*>(this); }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace OmbrixEngine::Core
