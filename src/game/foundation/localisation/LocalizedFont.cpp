/*
 * Puts the current language's font on the label. PostResolved must run before ApplyFont, since it
 * finds the label, and nothing here listens for a language change, so ApplyFont has to be called
 * again after one.
 */
#include "game/foundation/localisation/LocalizedFont.h"

#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"

namespace Managers::Localization {

void LocalizedFont::PostResolved() {
    uiText = GetComponent<Engine::Gui::Label>();
    ApplyFont();
}

void LocalizedFont::ApplyFont() {
    uiText->Font = localizationManager->GetFontForCurrentLanguage();
}

}  // namespace Managers::Localization
