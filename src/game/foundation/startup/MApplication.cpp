/*
 * Holds the one shared state, built on first access along with its keep-awake call.
 */
#include "game/foundation/startup/MApplication.h"

#include "engine/system/Application.h"

MApplication::MApplication() {
    Engine::Application::SetKeepAwake(true);
}

MApplication& MApplication::State() {
    static MApplication state;
    return state;
}
