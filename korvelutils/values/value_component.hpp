#pragma once
// The shape the value components share: setters raised by identifier, message events raised at
// lifecycle hooks, and the first-frame publication of the starting value. The value itself lives
// in the concrete component's record.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/values/labeled_event.hpp"

namespace KorvelUtils {

/// The shape the value components share: setters raised by identifier, lifecycle message events and the
/// first-frame publication.
template <typename T, typename Setter, typename Message>
class ValueComponent : public Component {
  public:
    /// Raised by InvokeSetter when their label matches.
    std::vector<Setter> setters;
    /// Raised with the current value at the hook their label names.
    std::vector<Message> messageEvents;

    [[nodiscard]] T Value() const { return Read(); }
    /// Writes through the record: its bounds apply, and a change raises the change events once the
    /// first frame has bound them.
    void SetValue(T v) { Write(v); }
    /// Raises the change events with the current value, changed or not.
    virtual void InvokeUpdate() = 0;
    /// Every setter labelled `identifier` raises its event with the current value, in list order.
    void InvokeSetter(const std::string& identifier) {
        // By index: a listener may add setters while the list is walked.
        for (std::size_t i = 0; i < setters.size(); ++i) setters[i].TryInvoke(identifier, Read());
    }

    void OnFirstFrame() override {
        BindRecord();
        InvokeUpdate();
        Send(MessageType::Start);
    }
    void OnFrameTick(float) override { Send(MessageType::Update); }
    void OnPhysicsTick(float) override { Send(MessageType::FixedUpdate); }
    void OnLateFrameTick(float) override { Send(MessageType::LateUpdate); }
    void OnEnable() override { Send(MessageType::Enable); }
    void OnDisable() override { Send(MessageType::Disable); }
    void OnDestroy() override { Send(MessageType::Destroy); }
    void OnApplicationFocus(bool) override { Send(MessageType::ApplicationFocus); }
    void OnApplicationPause(bool) override { Send(MessageType::ApplicationPause); }
    void OnApplicationQuit() override { Send(MessageType::ApplicationQuit); }

  protected:
    [[nodiscard]] virtual T Read() const = 0;
    virtual void Write(T v) = 0;
    /// Points the record's change callback at this component's events.
    virtual void BindRecord() = 0;

  private:
    void Send(MessageType type) {
        for (std::size_t i = 0; i < messageEvents.size(); ++i) messageEvents[i].TryInvoke(type, Read());
    }
};

}  // namespace KorvelUtils
