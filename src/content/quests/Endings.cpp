#include "content/quests/Endings.h"

#include "content/interface/Panels.h"
#include "game/quests/framework/Kr_MainMenuManager.h"

namespace Content {

using namespace Engine;

namespace {

Ui::Element AddFailureBanner(const CityStage& stage, const std::string& text) {
    const auto screen = Ui::Backdrop(stage.Screens, Ui::Palette::Danger.Shaded(0.3f).WithAlpha(0.3f)).Named(text);
    const auto band = Ui::Backdrop(screen, Ui::Palette::Scrim).Top(190, {0, 0, 0, 140});
    Ui::HudLabel(band, text, {110, true, Ui::Palette::Danger}).Stretch();
    return Ui::AsFadingPanel(screen);
}

}  // namespace

void AddEndings(CityStage& stage) {
    const auto manager = stage.AddManager<Kr::Scripts::Kr_MainMenuManager>("Endings");
    manager->wastedPanel = AddFailureBanner(stage, "DEFEATED");
    manager->missionFail = AddFailureBanner(stage, "MISSION FAILED");
}

}  // namespace Content
