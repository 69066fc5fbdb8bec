#pragma once
// ValueSelector: turns an index into one of a list of values and publishes it. The named forms
// (BooleanSelector and the rest) are in selectors.hpp.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/values/event_argument.hpp"

namespace KorvelUtils {

/// Turns an index into one of a list of values and publishes it.
template <typename T, typename E>
class ValueSelector : public Component {
  public:
    /// What UpdateValue does with an index outside the list.
    enum class InvalidIndexInstruction {
        DontUpdate = 0,       ///< publish nothing
        ClampIndex = 1,       ///< store the nearest valid index
        RotateIndex = 2,      ///< store the truncated remainder by the count (negative stays invalid)
        UseDefaultValue = 3,  ///< publish the value type's default
        UseCustomValue = 4,   ///< publish valueOnInvalidIndex
    };

    std::vector<T> valueList;
    InvalidIndexInstruction invalidIndexInstruction = InvalidIndexInstruction::DontUpdate;
    T valueOnInvalidIndex{};
    E updateValue;

    [[nodiscard]] int Index() const { return index_; }
    /// Stores the index, then UpdateValue().
    void SetIndex(int newIndex) {
        index_ = newIndex;
        UpdateValue();
    }
    /// Replaces the list, then UpdateValue().
    void SetValueList(std::vector<T> newValueList) {
        valueList = std::move(newValueList);
        UpdateValue();
    }
    /// Appends the value unless an equal one is in the list; publishes nothing.
    void AddValue(const T& newValue) { CollectionExtension::AddIfDoesntContain(valueList, newValue); }
    /// Adds the value if it is new, then selects its first equal entry.
    void SetValue(const T& newValue) {
        AddValue(newValue);
        SetIndex(static_cast<int>(std::ranges::find(valueList, newValue) - valueList.begin()));
    }
    [[nodiscard]] bool UseCustomValue() const {
        return invalidIndexInstruction == InvalidIndexInstruction::UseCustomValue;
    }
    /// Applies the instruction to an invalid index, then publishes the entry at a valid one.
    void UpdateValue() {
        const int count = static_cast<int>(valueList.size());
        if (!IsValid(count)) {
            switch (invalidIndexInstruction) {
                case InvalidIndexInstruction::ClampIndex:
                    if (count > 0) index_ = std::clamp(index_, 0, count - 1);
                    break;
                case InvalidIndexInstruction::RotateIndex:
                    if (count > 0) index_ %= count;
                    break;
                case InvalidIndexInstruction::UseDefaultValue:
                    updateValue.Invoke(detail::EventArgument(T{}));
                    break;
                case InvalidIndexInstruction::UseCustomValue:
                    updateValue.Invoke(detail::EventArgument(valueOnInvalidIndex));
                    break;
                case InvalidIndexInstruction::DontUpdate:
                    break;
            }
        }
        // Re-read: a listener above may have changed the list or the index.
        if (IsValid(static_cast<int>(valueList.size())))
            updateValue.Invoke(detail::EventArgument(valueList[static_cast<std::size_t>(index_)]));
    }

    [[nodiscard]] std::string_view TypeName() const override { return "ValueSelector"; }

  private:
    [[nodiscard]] bool IsValid(int count) const { return index_ >= 0 && index_ < count; }
    int index_ = 0;
};

}  // namespace KorvelUtils
