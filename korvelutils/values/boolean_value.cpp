#include "korvelutils/values/boolean_value.hpp"

namespace KorvelUtils {

void BooleanValue::InvokeUpdate() {
    const bool v = Value();
    events.updateValue.Invoke(v);
    events.updateNotValue.Invoke(!v);
    if (v)
        events.updateTrue.Invoke();
    else
        events.updateFalse.Invoke();
}

void BooleanValue::BindRecord() {
    // The record lives inside this component, so the callback cannot outlive it.
    boolFlag.updateValue = [this](bool) { InvokeUpdate(); };
}

}  // namespace KorvelUtils
