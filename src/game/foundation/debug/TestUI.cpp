/*
 * Posts a test message about once a second while work is on, and turns two widgets by a fixed
 * angle each frame while their flags are on.
 */
#include "game/foundation/debug/TestUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Rectangle.h"
#include "game/ui/hud/InGameLogManager.h"

using namespace Engine;
using namespace Game::GlobalComponent;

void TestUI::EachFrame() {
    constexpr float MessagePeriod = 1;    // Seconds.
    constexpr Vec3 ObjectTurn{0, 0, 15};  // Degrees a frame.
    constexpr Vec3 CanvasTurn{0, 0, 10};
    if (timer <= 0 && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = MessagePeriod;
    } else {
        // Also runs down while work is off, so after a long enough pause the first message comes
        // on the next frame.
        timer -= Time::Delta();
    }
    if (rotate) UIObject->Object().Rotate(ObjectTurn);
    if (rotateCanvas) UIObjectOnCanvas->Object().Rotate(CanvasTurn);
}
