#pragma once
#include "korvelutils/values/bool_flag.hpp"
#include "korvelutils/values/value_component.hpp"

namespace KorvelUtils {

/// A named flag for scene data: it reports changes as the value, its negation and a true or false
/// event.
class BooleanValue : public ValueComponent<bool, BooleanIdentifierEvent, BooleanMessageEvent> {
  public:
    /// Raised when the value is published: the value, its negation, and one of true or false.
    struct Events {
        BooleanEvent updateValue;
        BooleanEvent updateNotValue;
        GameEvent<> updateTrue;
        GameEvent<> updateFalse;
    };

    BoolFlag boolFlag;
    Events events;

    void Toggle() { SetValue(!Value()); }
    /// Raises updateValue(v), updateNotValue(!v), then updateTrue or updateFalse.
    void InvokeUpdate() override;

  protected:
    [[nodiscard]] bool Read() const override { return boolFlag.Value(); }
    void Write(bool v) override { boolFlag.SetValue(v); }
    void BindRecord() override;
};

}  // namespace KorvelUtils
