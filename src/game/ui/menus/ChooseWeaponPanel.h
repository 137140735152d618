#pragma once

#include "engine/core/Component.h"

/// A weapon menu that pauses the game while it is open.
class ChooseWeaponPanel : public Engine::Component {
public:
    void OpenPanel();
    void ClosePanel();
};
