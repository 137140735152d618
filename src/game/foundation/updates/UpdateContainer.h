/*
 * The list lives in an asset, so code that adds or removes a unit needs no reference to the
 * component that walks it.
 */
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

class SimpleUnit;

/// The units that one UpdateManager moves.
class UpdateContainer : public Engine::Asset {
public:
    std::vector<Engine::Ref<SimpleUnit>> m_Details;

    void Add(Engine::Ref<SimpleUnit> unit);
    void Remove(Engine::Ref<SimpleUnit> unit);

    void WhenEnabled() override;
    void WhenDisabled() override;
};
