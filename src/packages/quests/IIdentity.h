#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Quests {

/// Something that quests can name and show.
class IIdentity {
public:
    virtual ~IIdentity() = default;

    virtual std::string id() const = 0;
    virtual std::string displayName() const = 0;
    virtual Engine::Ref<Engine::Sprite> image() const = 0;
};

}  // namespace Quests
