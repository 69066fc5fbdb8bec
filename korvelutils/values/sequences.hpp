#pragma once
// The named sequences that scene data uses; they add nothing to ValueSequence.
#include <string_view>

#include "korvelutils/values/typed_events.hpp"
#include "korvelutils/values/value_sequence.hpp"

namespace KorvelUtils {

/// A ValueSequence of booleans.
class BooleanSequence final : public ValueSequence<bool, BooleanEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "BooleanSequence"; }
};
/// A ValueSequence of characters.
class CharSequence final : public ValueSequence<char, CharEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "CharSequence"; }
};
/// A ValueSequence of numbers.
class FloatSequence final : public ValueSequence<float, FloatEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "FloatSequence"; }
};
/// A ValueSequence of whole numbers.
class IntegerSequence final : public ValueSequence<int, IntegerEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "IntegerSequence"; }
};

}  // namespace KorvelUtils
