/*
 * Lays out the credits: a fixed line of text on top and, below it, a scrolling list for which
 * CreditsManager receives the radio stations and one line template each for stations and tracks.
 */
#include "content/interface/Credits.h"

#include "content/foundation/Foundation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/ui/menus/CreditsManager.h"

namespace Content {

using namespace Engine;
using Ui::Icon;
namespace At = Ui::At;

namespace {

/// A line of the credits: a station's logo and name, or a track under it.
Ref<BonusInfoPrimitive> CreditLine(const std::string& name, Ui::TextStyle style, float indent) {
    constexpr float IconSize = 44;
    const auto root = Ui::Frame(SceneObject::CreateTemplate(name)).Size(760, style.Size * 1.8f);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Icon = Ui::Picture(root, Icon::Music, IconSize).Place(At::Left, {indent, 0});
    // The label starts after the icon. For a track, indented by 60, the icon covers 60 to 104 and
    // the text begins at 104 plus the gap.
    line->m_Label = Ui::Label(root, "", style).Stretch({indent + IconSize + Ui::Gap, 0, 0, 0}).Aligned(At::Left);
    return line;
}

}  // namespace

void AddCreditsList(Ui::Parent parent) {
    const auto body = Ui::Group(parent, "Music").Stretch();
    Ui::Label(body, "Made by the Tallgate team. Every picture, sound and tune was made for the game.",
              Ui::Type::Caption)
        .Top(40);
    const auto credits = body.Add<Game::GlobalComponent::CreditsManager>();
    credits->m_StationList = RadioStations();
    // The top margin of 60 keeps the list clear of the line above, which is 40 high.
    credits->m_Content = Ui::ScrollList(Ui::Group(body, "List").Stretch({0, 0, 0, 60}), 4).Inside();
    credits->m_StationViewObject = CreditLine("Station", Ui::Type::Heading, 0);
    credits->m_TrackViewObject = CreditLine("Track", Ui::Type::Body, 60);
    // Tinting the template once is enough for the lines copied from it, and sets tracks apart from
    // stations.
    credits->m_TrackViewObject->m_Icon->Tint = Ui::Palette::Muted;
}

}  // namespace Content
