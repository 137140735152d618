#pragma once

#include <functional>
#include <string>

#include "packages/virtual_camera/VirtualCamera.h"

namespace VirtualCameras {

/// Sits on the main camera and gives it the view of the live virtual camera, blending on real time when that changes.
/// With none live, or while disabled, it leaves the camera alone.
class Brain : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::CameraBrain;

    enum class Timing { AfterFrame, EachStep };

    Timing UpdatesAt = Timing::AfterFrame;
    float BlendTime = 0.6f;  ///< Seconds.
    float CutDistance = 40;  ///< Metres; between cameras farther apart it cuts.

    /// The camera that is shown, or blended towards.
    Engine::Ref<VirtualCamera> LiveCamera() const { return live; }
    bool IsBlending() const { return blendLeft > 0; }
    /// Turns the running blend, or the one that the next update would begin, into a cut.
    void CancelBlend();

    /// The one place where cameras that steer by a named input axis would ask for it.
    static std::function<float(const std::string&)>& InputAxisReader();

    void EachStep() override;
    void AfterFrame() override;

private:
    void ChooseLiveCamera();
    void Show();

    Engine::Ref<VirtualCamera> live;
    Shot shown;
    Shot blendStart;
    Engine::Ref<Engine::SceneObject> blendCarrier;  ///< The start of the blend travels with this.
    float blendLeft = 0;
    Engine::Vec3 carrierStart;
};

}  // namespace VirtualCameras
