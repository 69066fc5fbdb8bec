#pragma once
#include "korvelutils/values/int_counter.hpp"
#include "korvelutils/values/value_component.hpp"

namespace KorvelUtils {

/// A named count for scene data, optionally bounded by its counter; it reports each change.
class IntegerValue : public ValueComponent<int, IntegerIdentifierEvent, IntegerMessageEvent> {
  public:
    IntCounter intCounter;
    IntegerEvent updateValue;

    /// The counter's reset: its minimum when it uses one, else 0.
    void ResetValue() { intCounter.Reset(); }
    void AddValue(int valueToAdd) { SetValue(Value() + valueToAdd); }
    void SubtractValue(int valueToSubtract) { SetValue(Value() - valueToSubtract); }
    void IncrementValue() { AddValue(1); }
    void DecrementValue() { SubtractValue(1); }
    void InvokeUpdate() override { updateValue.Invoke(Value()); }

  protected:
    [[nodiscard]] int Read() const override { return intCounter.Value(); }
    void Write(int v) override { intCounter.SetValue(v); }
    void BindRecord() override {
        intCounter.updateValue = [this](int v) { updateValue.Invoke(v); };
    }
};

}  // namespace KorvelUtils
