#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/quests/dialog/Dialog.h"
#include "game/quests/dialog/HeldPause.h"

class MenuPanelManager;

namespace Game::DialogSystem {

/// Types conversations out one after another while the game is paused.
class DialogManager : public Engine::Component {
public:
    std::vector<Dialog> Dialogs;
    std::string SaveCheckedDialogs;
    Engine::Ref<Engine::Gui::Label> DialogText;
    Engine::Ref<Engine::Gui::Label> ActorText;
    Engine::Ref<Engine::SceneObject> DialogPanel;
    Engine::Ref<MenuPanelManager> MenuManager;
    std::string ExportedDialog;  ///< JSON to add to Dialogs.
    std::string ExportDialogInList;

    /// Throws when there is none.
    static Engine::Ref<DialogManager> Instance();
    void StartDialog(const std::string& jsonFileText);
    void StartDialog(const Dialog& dialog);
    void StartDialog(int dialogIndexInList);
    void Continue();
    void ExitFromDialog();
    void Pause(bool value);
    Engine::Routine TypeDialog(Dialog dialog);

    void ExportDialog();
    void SaveCheckedDialogsAsJson();
    /// Writing conversations to files is left to authoring tools.
    void SaveDialog(const Dialog& /*dialog*/, const std::string& /*name*/) {}

    void WhenAwake() override;
    void EachFrame() override;

private:
    Engine::Routine TypeReplica(Dialog::DialogReplica replica);

    static inline Engine::Ref<DialogManager> instance;
    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    Engine::Ref<Engine::Animator> panelBeforeDialog;
    std::vector<Dialog> dialogsStash;  ///< The first is the one showing.
    std::optional<Dialog> currentDialog;
    HeldPause pause;
};

}  // namespace Game::DialogSystem
