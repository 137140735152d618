#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

class ImageDependenceTransitor;

namespace Velmo::CustomizableUI {

/// A widget whose look can be set from outside by its key.
class IUICustomizer {
public:
    virtual ~IUICustomizer() = default;

    virtual std::string GetCustomizationKey() const = 0;
    /// The transitor may be null.
    virtual void Setup(const ImageDependenceTransitor* defaultTransitor) = 0;
    virtual Engine::Ref<Engine::SceneObject> CustomizedObject() const = 0;
};

}  // namespace Velmo::CustomizableUI
