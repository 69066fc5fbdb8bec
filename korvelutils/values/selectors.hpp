#pragma once
// The named selectors that scene data uses; they add nothing to ValueSelector.
#include <string>
#include <string_view>

#include "engine/scene/transform.hpp"
#include "korvelutils/values/typed_events.hpp"
#include "korvelutils/values/value_selector.hpp"

namespace KorvelUtils {

/// A ValueSelector of booleans.
class BooleanSelector final : public ValueSelector<bool, BooleanEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "BooleanSelector"; }
};
/// A ValueSelector of characters.
class CharSelector final : public ValueSelector<char, CharEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "CharSelector"; }
};
/// A ValueSelector of numbers.
class FloatSelector final : public ValueSelector<float, FloatEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "FloatSelector"; }
};
/// A ValueSelector of whole numbers.
class IntegerSelector final : public ValueSelector<int, IntegerEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "IntegerSelector"; }
};
/// A ValueSelector of strings.
class StringSelector final : public ValueSelector<std::string, StringEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "StringSelector"; }
};
/// Holds its transforms by reference, so a destroyed one is published as null.
class TransformSelector final : public ValueSelector<Ref<Transform>, TransformEvent> {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "TransformSelector"; }
};

}  // namespace KorvelUtils
