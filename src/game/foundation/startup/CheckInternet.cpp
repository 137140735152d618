/*
 * Switches panel parts according to the network state.
 */
#include "game/foundation/startup/CheckInternet.h"

#include "game/foundation/startup/Constants.h"

bool CheckInternet::CheckInternetConnection() {
    return !Constants::CheckInternet();
}

void CheckInternet::ConnectInternet() {
    const bool isOffline = CheckInternetConnection();
    Another->SetActive(isOffline);
    Propertys->SetActive(!isOffline);
    // Only opened here; coming back online does not close it again.
    if (isOffline) InternetConnectionPanel->SetActive(true);
}
