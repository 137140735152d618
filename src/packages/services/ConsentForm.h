#pragma once

#include <functional>

#include "packages/services/Modal.h"

namespace Services {

/// Asks whether ads may be shown. Enter also allows them. The game goes on loading behind it.
class ConsentForm : public Modal {
public:
    static void Open(std::function<void(bool allowed)> answered);

    void EachFrame() override;

protected:
    bool HoldsGameTime() const override { return false; }

private:
    void Build();
    void Answer(bool allowed);

    std::function<void(bool)> whenAnswered;
};

}  // namespace Services
