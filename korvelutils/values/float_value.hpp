/*
 * Keeps its amount in a FloatCounter: reads and writes go to the counter, and the counter's own
 * reports are passed on to listeners of updateValue.
 */
#pragma once
#include "korvelutils/values/float_counter.hpp"
#include "korvelutils/values/value_component.hpp"

namespace KorvelUtils {

/// A named amount for scene data; it reports each change.
class FloatValue : public ValueComponent<float, FloatIdentifierEvent, FloatMessageEvent> {
  public:
    FloatCounter floatCounter;
    FloatEvent updateValue;

    void ResetValue() { SetValue(0); }
    void AddValue(float valueToAdd) { SetValue(Value() + valueToAdd); }
    void SubtractValue(float valueToSubtract) { SetValue(Value() - valueToSubtract); }
    void InvokeUpdate() override { updateValue.Invoke(Value()); }

  protected:
    [[nodiscard]] float Read() const override { return floatCounter.Value(); }
    void Write(float v) override { floatCounter.SetValue(v); }
    void BindRecord() override {
        // The lambda holds a bare this, so the counter must not call it once this component is
        // gone.
        floatCounter.updateValue = [this](float v) { updateValue.Invoke(v); };
    }
};

}  // namespace KorvelUtils
