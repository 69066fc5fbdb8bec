#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/values/labeled_event.hpp"

namespace KorvelUtils {

/// Relays the lifecycle hooks of its object to scene data: the events labelled with a hook fire at
/// that hook, and the time steps and application flags are passed on.
class MessageEvents : public Component {
  public:
    /// Raised with the frame and physics times and with the application's focus and pause flags.
    struct DataEvents {
        FloatEvent onUpdateDeltaTime;
        FloatEvent onFixedUpdateDeltaTime;
        BooleanEvent onApplicationFocus;
        BooleanEvent onApplicationPause;
    };

    DataEvents dataEvents;
    std::vector<MessageEvent> voidEvents;

    void OnFirstFrame() override { Send(MessageType::Start); }
    void OnFrameTick(float dt) override;
    void OnPhysicsTick(float step) override;
    void OnLateFrameTick(float) override { Send(MessageType::LateUpdate); }
    void OnEnable() override { Send(MessageType::Enable); }
    void OnDisable() override { Send(MessageType::Disable); }
    void OnDestroy() override { Send(MessageType::Destroy); }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Send(MessageType::ApplicationQuit); }

  private:
    void Send(MessageType type) const;
};

}  // namespace KorvelUtils
