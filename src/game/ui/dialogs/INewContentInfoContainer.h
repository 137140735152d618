#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::UI {

/// The content of one page of the what's-new popup.
class INewContentInfoContainer {
public:
    virtual ~INewContentInfoContainer() = default;

    virtual std::string GetHeader() const = 0;
    virtual Engine::Ref<Engine::Sprite> GetImage() const = 0;
    virtual std::string GetDescription() const = 0;
};

}  // namespace Game::UI
