#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

class ChairObject;

/// A table in the club, which the staff visit while guests sit at it.
class TableClub : public Engine::Component {
public:
    static inline std::vector<Engine::Ref<TableClub>> tables;  ///< The enabled ones.

    Engine::Ref<Engine::SceneObject> pointMove;  ///< Where a visitor stands.
    std::vector<Engine::Ref<ChairObject>> ChairObjects;

    bool IsServiced() const { return isServiced; }
    void SetIsServiced(bool value) { isServiced = value; }
    bool IsFilled() const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool isServiced = false;
};

}  // namespace Kr::Scripts
