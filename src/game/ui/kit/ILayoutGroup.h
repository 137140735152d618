#pragma once

namespace OmbrixEngine::UI {

/// Arranges the children of its object on request.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;

    virtual void Reposition() = 0;
};

}  // namespace OmbrixEngine::UI
