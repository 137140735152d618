/*
 * Holds references to two shared objects for as long as the component lives, and a flag that tells
 * quitting from an ordinary disable.
 */
#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {
class GlobalVariables;
class HumanStorageCategory;
}  // namespace Kr::Scripts

/// Keeps shared assets alive between scenes.
class HoldingAsset : public Engine::Component {
public:
    Engine::Ref<Kr::Scripts::GlobalVariables> globalVariable;
    Engine::Ref<Kr::Scripts::HumanStorageCategory> humanStorageCategory;

    bool isQuiting = false;

    void WhenQuitting() override;
    void WhenDisabled() override;
};
