/*
 * Fills the labels and icon that the mission windows share. The definition and objective are
 * looked up through the localisation manager, while the title is shown as given.
 */
#include "game/quests/boss/views/MissionWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"

namespace Game::Mission::UI {

using namespace Engine;

namespace {

void ShowTranslated(Gui::Label& label, const std::string& text) {
    const auto languages = ::Managers::Localization::LocalizationManager::Instance();
    label.Text = languages->Translate(text);
    // The font is set along with the text, because another language may need letters that the
    // label's present font lacks.
    label.Font = languages->GetFontForCurrentLanguage();
}

}  // namespace

void MissionWindow::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void MissionWindow::SetTitle(const std::string& text) {
    // Not translated here, so a caller that wants a translated title must pass one.
    m_TitleLabel->Text = text;
}

void MissionWindow::SetDefinition(const std::string& text) {
    ShowTranslated(*m_DefinitionLabel, text);
}

void MissionWindow::SetObjective(const std::string& text) {
    ShowTranslated(*m_ObjectiveLabel, text);
}

}  // namespace Game::Mission::UI
