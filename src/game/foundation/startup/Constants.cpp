/*
 * Answers the connection question from the device facts, read afresh on each call.
 */
#include "game/foundation/startup/Constants.h"

#include "engine/system/Device.h"

bool Constants::CheckInternet() {
    return Engine::Device::Facts().IsOnline;
}
