/*
 * Pairs one image with its own copy of a transitor, so changing the looks here affects no other
 * image.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/ui/styling/ImageTransitor.h"

/// An image together with its two looks.
class ActivableImage {
public:
    Engine::Ref<Engine::Gui::Image> image;
    ImageTransitor transitor;

    Engine::Ref<Engine::Gui::Image> Image() const { return image; }
    // A live reference: ImageDependenceTransitor edits the looks through it.
    ImageTransitor& Transitor() { return transitor; }
    void SetTransitor(const ImageTransitor& value) { transitor = value; }
    operator Engine::Ref<Engine::Gui::Image>() const { return image; }

    void SetState(bool state);
    bool CheckState(bool state) const;
    void AddTransitor(const ImageTransitor& other);
};
