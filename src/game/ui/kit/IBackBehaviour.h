#pragma once

namespace OmbrixEngine::UI {

/// Something that can answer a request to go back.
class IBackBehaviour {
public:
    virtual ~IBackBehaviour() = default;

    virtual void OnBack() = 0;
    virtual int GetIndex() const = 0;
    /// True when the request goes no further than this.
    virtual bool BlockHere() const = 0;
};

}  // namespace OmbrixEngine::UI
