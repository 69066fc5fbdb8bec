#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "korvelutils/values/typed_events.hpp"

class Text;

namespace KorvelUtils {

/// Writes a value into a caption between fixed words: the first label before it, the others after.
class LabeledText : public Component {
  public:
    std::vector<std::string> labels;
    /// May be missing; the events still fire.
    Ref<Text> text;
    IntegerEvent onSetIntValue;
    FloatEvent onSetFloatValue;

    /// labels[0] + value + labels[1] + ... + labels[n-1]; the value alone without labels.
    void SetValue(const std::string& value);
    /// The decimal text of the value, then onSetIntValue.
    void SetValue(int value);
    /// The shortest text that reads back as the value, then onSetFloatValue.
    void SetValue(float value);
    /// labels[0], values[0], labels[1], values[1], ..., then the rest of the longer list.
    void SetValues(const std::vector<std::string>& values);
};

}  // namespace KorvelUtils
