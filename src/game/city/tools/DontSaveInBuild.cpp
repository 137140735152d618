/*
 * Destroys its own object, so nothing may use the component afterwards.
 */
#include "game/city/tools/DontSaveInBuild.h"

using namespace Engine;

void DontSaveInBuild::Execute() {
    DestroyNow(Object());
}
