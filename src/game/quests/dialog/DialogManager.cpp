/*
 * Queues conversations and types them out character by character while the game is held paused.
 * The front of `dialogsStash` is the one showing, and it stays there until ExitFromDialog removes
 * it and starts the next. TypeDialog goes through the lines and TypeReplica reveals each one;
 * Continue reaches them only through flags that they check between frames.
 */
#include "game/quests/dialog/DialogManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/save/CalveraSerializier.h"
#include "game/foundation/save/JsonValue.h"
#include "game/quests/dialog/Dialog.h"
#include "game/ui/menus/MenuPanelManager.h"

using namespace Engine;
using Game::GlobalComponent::CalveraSerializier;
using Game::GlobalComponent::JsonError;
using Managers::Localization::LocalizationManager;

namespace Game::DialogSystem {

namespace {

std::optional<Dialog> Parse(const std::string& json) {
    try {
        return CalveraSerializier::JSONDeserialize<Dialog>(json);
    } catch (const JsonError& error) {
        Log::Error("A dialog cannot be read: {}", error.what());
        return std::nullopt;
    }
}

bool HasNamesake(const std::vector<Dialog>& dialogs, const Dialog& dialog) {
    return std::ranges::find(dialogs, dialog.DialogName, &Dialog::DialogName) != dialogs.end();
}

/// Where the UTF-8 character that begins at `start` ends.
std::size_t EndOfCharacter(const std::string& text, std::size_t start) {
    // Bytes of the form 10xxxxxx continue a character: for C3 A9 at 0 the end is 2. For an empty
    // text the result is 1, beyond its size, so the typing loop does not start.
    std::size_t end = start + 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

Ref<DialogManager> DialogManager::Instance() {
    if (!instance) throw std::runtime_error("DialogController is not initialized");
    return instance;
}

void DialogManager::WhenAwake() {
    instance = this;
}

void DialogManager::EachFrame() {
    pause.Enforce();
}

void DialogManager::StartDialog(const std::string& jsonFileText) {
    if (const auto dialog = Parse(jsonFileText)) StartDialog(*dialog);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    if (dialog.Replics.empty()) return Log::Error("The dialog \"{}\" has no lines", dialog.DialogName);
    // A conversation with the same name that is showing or waiting makes this request a no-op.
    if (HasNamesake(dialogsStash, dialog)) return;
    dialogsStash.push_back(dialog);
    // A size of 1 means nothing was showing. Otherwise ExitFromDialog starts this one when its
    // turn comes.
    if (dialogsStash.size() == 1) StartRoutine(TypeDialog(dialog));
}

void DialogManager::StartDialog(int dialogIndexInList) {
    StartDialog(Dialogs.at(dialogIndexInList));
}

void DialogManager::Continue() {
    // The condition picks which flag to set: during typing the call completes the line, and once
    // the line is full it asks for the next.
    if (currentDialog) (replicaFinished ? nextLeprica : finishTyping) = true;
}

// Takes a copy because the routine outlives the call, and the queue's entries can move or be
// erased while it is suspended.
Routine DialogManager::TypeDialog(Dialog dialog) {
    panelBeforeDialog = MenuManager->GetCurrentPanel();
    MenuManager->OpenPanel(DialogPanel->GetComponent<Animator>());
    Pause(true);
    currentDialog = dialog;
    for (indexLeprica = 0; indexLeprica < SizeOf(dialog.Replics); ++indexLeprica) {
        co_await TypeReplica(dialog.Replics[indexLeprica]);
        while (!nextLeprica) co_await EndOfFrame();
    }
    ExitFromDialog();
}

Routine DialogManager::TypeReplica(Dialog::DialogReplica replica) {
    const auto language = LocalizationManager::Instance();
    ActorText->Text = language->Translate(replica.Actor);
    ActorText->Font = language->GetFontForCurrentLanguage();
    const std::string line = language->Translate(replica.Replica);

    // Cleared for each line, so that a press meant for the last one does not skip this one.
    replicaFinished = nextLeprica = finishTyping = false;
    for (std::size_t shown = EndOfCharacter(line, 0); shown < line.size() && !finishTyping;
         shown = EndOfCharacter(line, shown)) {
        DialogText->Text = line.substr(0, shown);
        co_await EndOfFrame();
    }
    // The loop stops short of the full text, so this shows the last character as well as a line
    // cut short by Continue.
    DialogText->Text = line;
    replicaFinished = true;
}

void DialogManager::ExitFromDialog() {
    if (!currentDialog) return;
    currentDialog.reset();
    DialogText->Text.clear();
    Pause(false);
    // Must come before the next conversation is started below, or that one would be stopped too.
    StopAllRoutines();
    if (!dialogsStash.empty()) dialogsStash.erase(dialogsStash.begin());
    // Reopened before the next conversation starts, as TypeDialog remembers the current panel as
    // the one to return to.
    MenuManager->OpenPanel(panelBeforeDialog);
    if (!dialogsStash.empty()) StartRoutine(TypeDialog(dialogsStash.front()));
}

void DialogManager::Pause(bool value) {
    pause.Set(value);
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // Empties the field even when parsing fails, so the same text is tried once.
    const auto dialog = Parse(std::exchange(ExportedDialog, {}));
    if (!dialog) return;
    if (HasNamesake(Dialogs, *dialog)) return Log::Info("Dialog {} already exists in list.", dialog->DialogName);
    Dialogs.push_back(*dialog);
    Log::Info("{} added in list.", dialog->DialogName);
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](const Dialog& dialog) { return dialog.SaveDialog; });
}

}  // namespace Game::DialogSystem
