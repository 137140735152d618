/*
 * Combines the station data with two row templates, one for headings and one for tracks.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class BonusInfoPrimitive;

namespace Game::GlobalComponent {

class MusicList;

/// Lists the radio stations and their tracks.
class CreditsManager : public Engine::Component {
public:
    Engine::Ref<MusicList> m_StationList;
    // Its children are destroyed on every rebuild, so nothing permanent should be placed under it.
    Engine::Ref<Engine::SceneObject> m_Content;
    Engine::Ref<BonusInfoPrimitive> m_StationViewObject;
    Engine::Ref<BonusInfoPrimitive> m_TrackViewObject;

    void Init();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Game::GlobalComponent
