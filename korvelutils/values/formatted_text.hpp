#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class Text;

namespace KorvelUtils {

/// Writes values into a caption template by replacing its placeholder words.
class FormattedText : public Component {
  public:
    /// The placeholder words that stand in `format`; none may be empty.
    std::vector<std::string> variables;
    std::string format;
    /// May be missing; then nothing is written.
    Ref<Text> text;

    /// `format` with every variables[0] replaced by `value`. Without variables it is an error.
    void SetValue(const std::string& value);
    /// Starting from `format`, replaces variables[i] by values[i] for every i both lists have, in
    /// order, each on the result so far.
    void SetValues(const std::vector<std::string>& values);
};

}  // namespace KorvelUtils
