#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// Shared data that lives outside the scenes: a mesh, a clip, a configuration. It lasts until it is destroyed.
class Asset : public Referent {
public:
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string value) { assetName = std::move(value); }

    /// Once, after content has filled the asset in: when the scene being built is complete, before anything in it
    /// wakes; otherwise at the next frame or at `FinishLoadingAssets`. `WhenEnabled` follows.
    virtual void WhenLoaded() {}
    virtual void WhenEnabled() {}
    /// When the asset is destroyed or the game quits.
    virtual void WhenDisabled() {}

private:
    friend class AssetStore;

    std::string assetName;
    Asset* (*copy)(const Asset&) = nullptr;
};

/// Owns the assets. Use it through the functions below.
class AssetStore {
public:
    static void Adopt(Asset* asset, std::string name, Asset* (*copy)(const Asset&));
    static Ref<Asset> Copy(const Asset& original);
    static void Release(Asset& asset);
    static void DisableAll();
};

template <class T, class... Args>
Ref<T> MakeAsset(std::string name = {}, Args&&... arguments) {
    T* asset = new T(std::forward<Args>(arguments)...);
    AssetStore::Adopt(asset, std::move(name), [](const Asset& original) -> Asset* {
        if constexpr (std::is_copy_constructible_v<T>) {
            return new T(static_cast<const T&>(original));
        } else {
            return nullptr;
        }
    });
    return asset;
}

/// A new asset of the original's own class with the same values. Its load hooks run inside the call.
template <class T>
Ref<T> CopyAsset(const Ref<T>& original) {
    return AssetStore::Copy(*original).template As<T>();
}

/// Runs the load hooks of the assets that have not had them yet.
void FinishLoadingAssets();

/// A text that content ships: a language file, a dialog, camera parameters.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}) : Text(std::move(text)) {}

    std::string Text;
};

}  // namespace Engine
