#pragma once

namespace Culvane::LOD {

/// Works out which band of detail an object is in.
class ILODBaseJobBehavior {
public:
    virtual ~ILODBaseJobBehavior() = default;

    virtual int LODIndex() const = 0;
    virtual void Active(bool value) = 0;
};

}  // namespace Culvane::LOD
