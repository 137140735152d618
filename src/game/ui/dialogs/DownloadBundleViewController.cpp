/*
 * Leads the player through a download with one panel and four windows, shown one at a time.
 * Opening the panel pauses the game and closing it resumes the game. The action given with the
 * question runs on acceptance and is kept until the panel closes.
 */
#include "game/ui/dialogs/DownloadBundleViewController.h"

#include "game/foundation/settings/GameplayUtils.h"

using namespace Engine;

void DownloadBundleViewController::OpenQuestionPanel(std::function<void()> onYesAction) {
    if (panelIsOpen) return;
    currentYesAction = std::move(onYesAction);
    OpenOn(questionWindow);
}

void DownloadBundleViewController::AcceptDownload() {
    ShowOnly(progressWindow);
    // The action runs from a copy, so that closing the panel during the call can clear the member
    // without destroying what is running.
    if (const auto startDownload = currentYesAction) startDownload();
}

void DownloadBundleViewController::LoadingFailed() {
    if (panelIsOpen) ShowOnly(failWindow);
}

void DownloadBundleViewController::LoadingSucessfull() {
    if (panelIsOpen) ClosePanel();
}

void DownloadBundleViewController::ContentNotAvailable() {
    OpenOn(sorryWindow);
}

void DownloadBundleViewController::ClosePanel() {
    panelView->SetActive(false);
    // No window equals null, so this hides all four.
    ShowOnly(nullptr);
    GameplayUtils::ResumeGame();
    currentYesAction = nullptr;
    panelIsOpen = false;
}

void DownloadBundleViewController::OpenOn(Ref<SceneObject> window) {
    panelView->SetActive(true);
    ShowOnly(window);
    GameplayUtils::PauseGame();
    panelIsOpen = true;
}

void DownloadBundleViewController::ShowOnly(Ref<SceneObject> shown) {
    for (const auto& window : {questionWindow, progressWindow, failWindow, sorryWindow})
        window->SetActive(window == shown);
}
