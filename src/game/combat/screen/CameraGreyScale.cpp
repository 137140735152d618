/*
 * Zeroes the material's power at the start, then applies it to each picture.
 */
#include "game/combat/screen/CameraGreyScale.h"

#include "engine/render/Material.h"

using namespace Engine;

void CameraGreyScale::WhenStarted() {
    mat->SetFloat("_Power", 0);
}

void CameraGreyScale::FilterPicture(Picture& picture) {
    picture.Apply(mat);
}
