/*
 * Runs the load and disable hooks of assets. Adopt queues a new asset as unloaded, and
 * FinishLoadingAssets later takes it from the queue, lists it as loaded and calls its hooks; Copy
 * skips the queue and loads at once.
 */
#include "engine/core/Asset.h"

#include <deque>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"

namespace Engine {

namespace {

struct Assets {
    std::deque<Ref<Asset>> Unloaded;
    std::vector<Ref<Asset>> Loaded;
};

Assets& Store() {
    // Never destroyed, so the lists can still be used while other static objects are being
    // destroyed.
    static Assets& assets = *new Assets;
    return assets;
}

void Load(Asset& asset) {
    std::vector<Ref<Asset>>& loaded = Store().Loaded;
    // Empty references are swept out only when the vector would have to grow, which spares a scan
    // at every load.
    if (loaded.size() == loaded.capacity()) std::erase(loaded, nullptr);
    loaded.push_back(asset);
    Shielded(&asset, "WhenLoaded", [&] { asset.WhenLoaded(); });
    Shielded(&asset, "WhenEnabled", [&] { asset.WhenEnabled(); });
}

void Disable(Asset& asset) {
    Shielded(&asset, "WhenDisabled", [&] { asset.WhenDisabled(); });
}

}  // namespace

void AssetStore::Adopt(Asset* asset, std::string name, Asset* (*copy)(const Asset&)) {
    asset->assetName = std::move(name);
    asset->copy = copy;
    Store().Unloaded.push_back(asset);
}

Ref<Asset> AssetStore::Copy(const Asset& original) {
    Asset* copy = original.copy ? original.copy(original) : nullptr;
    if (!copy) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied");
    Load(*copy);
    return copy;
}

void AssetStore::Release(Asset& asset) {
    Disable(asset);
    Detail::Lifecycle::Bury(asset);
}

void AssetStore::DisableAll() {
    // The list is taken out first, so a hook that loads an asset does not disturb the loop, and a
    // second call does not disable the same assets again.
    for (const Ref<Asset>& asset : std::exchange(Store().Loaded, {})) {
        if (asset) Disable(*asset);
    }
}

void FinishLoadingAssets() {
    std::deque<Ref<Asset>>& unloaded = Store().Unloaded;
    while (!unloaded.empty()) {
        const Ref<Asset> asset = unloaded.front();
        // Removed before loading, because a hook may make further assets or call this function
        // again; the loop goes on until those are loaded too.
        unloaded.pop_front();
        if (asset) Load(*asset);
    }
}

}  // namespace Engine
