#pragma once
// ValueSequence: steps through a list of values and publishes the current one. The named forms
// (BooleanSequence and the rest) are in sequences.hpp.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/event_argument.hpp"

namespace KorvelUtils {

/// Steps through a list of values and publishes the current one.
template <typename T, typename E>
class ValueSequence : public Component {
  public:
    std::vector<T> valueSequence;
    bool loopSequence = false;
    E updateValue;
    GameEvent<> onNext;
    GameEvent<> onSequenceEnded;
    GameEvent<> onSequenceLooped;

    [[nodiscard]] int Index() const { return index_; }

    void OnFirstFrame() override { ApplyValue(); }

    /// Publishes the entry at the index when the index is valid.
    void ApplyValue() {
        if (index_ >= 0 && index_ < static_cast<int>(valueSequence.size()))
            updateValue.Invoke(detail::EventArgument(valueSequence[static_cast<std::size_t>(index_)]));
    }
    /// Advances and raises onNext, onSequenceLooped or onSequenceEnded, then ApplyValue(). Past the
    /// end of a sequence that does not loop, the index rests at the count and every further call
    /// raises onSequenceEnded again.
    void GoToNext() {
        const int count = static_cast<int>(valueSequence.size());
        if (count == 0) return;
        index_ = index_ < count ? index_ + 1 : count;
        if (index_ >= count) {
            if (loopSequence) {
                index_ = 0;
                onSequenceLooped.Invoke();
            } else {
                onSequenceEnded.Invoke();
            }
        } else {
            onNext.Invoke();
        }
        ApplyValue();
    }
    /// Index 0; publishes nothing.
    void ResetIndex() { index_ = 0; }
    void ClearSequence() { valueSequence.clear(); }
    /// Appends; duplicates are allowed.
    void AddValue(const T& newValue) { valueSequence.push_back(newValue); }

    [[nodiscard]] std::string_view TypeName() const override { return "ValueSequence"; }

  private:
    int index_ = 0;
};

}  // namespace KorvelUtils
