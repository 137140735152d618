#pragma once

#include <memory>

namespace Engine {

/// What the graphics device holds for an asset. It is made at the first drawing, and a copied asset makes its own.
class DeviceCopy {
public:
    struct Resource {
        virtual ~Resource() = default;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) {
        stale = true;
        return *this;
    }

    void MarkStale() { stale = true; }

    /// The resource, after `T::Load(source)` if the asset has changed since the last call.
    template <class T, class Source>
    T& Fresh(const Source& source) const {
        if (!resource) resource = std::make_unique<T>();
        T& held = static_cast<T&>(*resource);
        if (stale) held.Load(source);
        stale = false;
        return held;
    }

private:
    mutable std::unique_ptr<Resource> resource;
    mutable bool stale = true;
};

}  // namespace Engine
